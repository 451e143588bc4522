#pragma once

#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class VexilProps;
class NodeVexilPropsData;

// A destroyable prop of the enemy faction placed in a battle room, in its least form. Here: a
// map object beside its Node, saved with the battle (its record, then the Node's); its life,
// scanning and destruction come with the interactive objects work.
class NodeVexilProps : public NodeAttachment, public virtual INodeSaveable, public Brasswick::Triggers::IInitializable,
                       public INodeSetupable<VexilProps> {
public:
    NodeVexilProps();
    ~NodeVexilProps() override;

    std::shared_ptr<NodeVexilPropsData> GetNodeVexilPropsData() const { return data; }

    // INode: the setter keeps a NodeVexilPropsData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;

    // The node's registry entries, then the props and the saved entities: joined when
    // initialised, left when destroyed.
    void RefreshSearch() override;
    void Despawn() override;
    void Initialize() override { RefreshSearch(); }
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(VexilProps* entity) override;

    // INodeSaveable: the entity it was set up from (none before); no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override { Despawn(); }

private:
    std::shared_ptr<NodeVexilPropsData> data;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
