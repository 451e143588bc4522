#pragma once

#include "entities/NodeSpawner.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class RaggantSpawn;
class NodeRaggantSpawnData;

// The Raggant spawn point: it releases one unit of the mission's spawn-point deployments, which
// climbs out of the ground to the cell under its "spawn" anchor; it executes while that cell is
// walkable.
class NodeRaggantSpawn : public NodeSpawner<NodeRaggantSpawn, NodeRaggantSpawnData, RaggantSpawn> {
public:
    static constexpr const char* nodeName = "NodeRaggantSpawn";

    NodeRaggantSpawn();
    ~NodeRaggantSpawn() override;

    std::shared_ptr<NodeRaggantSpawnData> GetNodeRaggantSpawnData() const { return data; }

    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    Check CanExecute() const override;
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

protected:
    const char* KindName() const override { return "Raggant spawn point"; }
    const char* AnchorField() const override { return "spawn"; }
};

} // namespace Cindral::Dungeon::Entities
