#pragma once

#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class BarrierWall;
class NodeBarrierWallData;

// A barrier wall placed in a battle room, in its least form: a laser barrier that raises a
// wall across its span. Here: a map object beside its Node, saved with the battle (its record,
// then the Node's); switching, its grid effect and its tasks come with the interactive objects
// work.
//
// Scene fields: "isEnable", "autoExecute" (bools, default false).
class NodeBarrierWall : public NodeAttachment, public virtual INodeSaveable, public Brasswick::Triggers::IInitializable,
                        public INodeSetupable<BarrierWall> {
public:
    NodeBarrierWall();
    ~NodeBarrierWall() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // The parts the span preview lays out, by their paths below this object (scene fields of the
    // same names); empty when not authored.
    std::string objectCollider;
    std::string rightFence;
    std::string leftFence;
    std::string containerLaser;
    std::string wallObstacle;

    std::shared_ptr<NodeBarrierWallData> GetNodeBarrierWallData() const { return data; }

    // INode: the setter keeps a NodeBarrierWallData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;

    // The node's registry entries, then the barrier walls and the saved entities: joined when
    // initialised, left when destroyed.
    void RefreshSearch() override;
    void Despawn() override;
    void Initialize() override { RefreshSearch(); }
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(BarrierWall* entity) override;

    // INodeSaveable: the entity it was set up from (none before); no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override { Despawn(); }

private:
    std::shared_ptr<NodeBarrierWallData> data;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
