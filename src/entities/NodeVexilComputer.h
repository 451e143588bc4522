#pragma once

#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class VexilComputer;
class NodeVexilComputerData;

// The node of the enemy computer, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeVexilComputer : public NodeAttachment,
                          public virtual INodeSaveable,
                          public Brasswick::Triggers::IInitializable,
                          public INodeSetupable<VexilComputer> {
public:
    NodeVexilComputer();
    ~NodeVexilComputer() override;

    std::shared_ptr<NodeVexilComputerData> GetNodeVexilComputerData() const { return data; }
    // INode: the setter keeps a NodeVexilComputerData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(VexilComputer* entity) override;
    void Initialize() override { RefreshSearch(); }

    // INodeSaveable: the entity it was set up from; no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override { Despawn(); }

private:
    std::shared_ptr<NodeVexilComputerData> data;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
