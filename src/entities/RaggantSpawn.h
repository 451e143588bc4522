#pragma once

#include "entities/AutoExecuteSettings.h"
#include "entities/Entity.h"
#include "entities/NodeRaggantSpawn.h"
#include "entities/RaggantSpawnDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Raggant spawner: a map object. Its automatic-execution settings are authored with
// the room and copied into the object's record by its data setup.
class RaggantSpawn : public Entity<RaggantSpawnDataBase, NodeRaggantSpawn>, public AutoExecuteAtTurnsSettings {
public:
    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeRaggantSpawn.
    void SetupData() override { SetupNode(this, "RaggantSpawn", "NodeRaggantSpawn"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
