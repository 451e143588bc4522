#pragma once

#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {

class VexilTurretCross;
class NodeVexilTurretCrossData;

// The node of the enemy cross turret, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeVexilTurretCross : public NodeAttachment,
                             public virtual INodeSaveable,
                             public Brasswick::Triggers::IInitializable,
                             public INodeSetupable<VexilTurretCross> {
public:
    NodeVexilTurretCross();
    ~NodeVexilTurretCross() override;

    std::shared_ptr<NodeVexilTurretCrossData> GetNodeVexilTurretCrossData() const { return data; }
    // INode: the setter keeps a NodeVexilTurretCrossData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(VexilTurretCross* entity) override;
    void Initialize() override { RefreshSearch(); }
    // The four weapon objects the placement preview shows or hides, by their paths below this
    // object (scene fields of the same names); empty when not authored.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    std::string weaponTop;
    std::string weaponRight;
    std::string weaponBottom;
    std::string weaponLeft;

    // INodeSaveable: the entity it was set up from; no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override { Despawn(); }

private:
    std::shared_ptr<NodeVexilTurretCrossData> data;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
