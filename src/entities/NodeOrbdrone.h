#pragma once

#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class Orbdrone;
class NodeOrbdroneData;

// A commander's drone, beside its Node, in its least form: not a unit of the base and not
// destroyable. Here: its record (owner, followed unit), found through its node's unique id, and
// its registry entries; its collection, movement and tasks come with the drone work.
class NodeOrbdrone : public NodeAttachment,
                     public virtual INodeSaveable,
                     public Brasswick::Triggers::IInitializable,
                     public INodeSetupable<Orbdrone> {
public:
    NodeOrbdrone();
    ~NodeOrbdrone() override;

    std::shared_ptr<NodeOrbdroneData> GetNodeOrbdroneData() const { return data; }

    // INode: the setter keeps a NodeOrbdroneData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(Orbdrone* entity) override;

    // Initialisation registers the drone.
    void Initialize() override;
    // The node's registry entries, then the drones and the saved entities.
    void RefreshSearch() override;
    void Despawn() override;

    // INodeSaveable: the entity it was set up from (none before); no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<NodeOrbdroneData> data;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
