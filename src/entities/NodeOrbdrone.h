#pragma once

#include "entities/INodeSaveable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodeOrbdroneData;

// A commander's drone, beside its Node, in its least form: not a unit of the base and not
// destroyable. Here: its record (owner, followed unit), found through its node's unique id, and
// its registry entries; its collection, movement and tasks come with the drone work.
class NodeOrbdrone : public NodeAttachment,
                     public virtual INodeSaveable,
                     public Brasswick::Triggers::IInitializable {
public:
    NodeOrbdrone();
    ~NodeOrbdrone() override;

    std::shared_ptr<NodeOrbdroneData> GetNodeOrbdroneData() const { return data; }

    // INode: the setter keeps a NodeOrbdroneData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;

    // Initialisation registers the drone.
    void Initialize() override;
    // The node's registry entries, then the drones and the saved entities.
    void RefreshSearch() override;
    void Despawn() override;

    // INodeSaveable: no entity or tasks yet.
    IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<NodeOrbdroneData> data;
};

} // namespace Cindral::Dungeon::Entities
