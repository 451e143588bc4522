#pragma once

#include "entities/NodeMapObject.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class RaggantSpawn;
class NodeRaggantSpawnData;

// The node of the Raggant spawner, beside its Node: a map object saved with the battle (its record, then
// the Node's), set up from its entity.
class NodeRaggantSpawn : public NodeMapObject<NodeRaggantSpawn, NodeRaggantSpawnData, RaggantSpawn> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    static constexpr const char* nodeName = "NodeRaggantSpawn";

    NodeRaggantSpawn();
    ~NodeRaggantSpawn() override;

    std::shared_ptr<NodeRaggantSpawnData> GetNodeRaggantSpawnData() const { return data; }
};

} // namespace Cindral::Dungeon::Entities
