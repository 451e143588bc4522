#pragma once

#include "entities/Entity.h"
#include "entities/NodeOrbdrone.h"
#include "entities/OrbdroneDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the commanders' drone: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class Orbdrone : public Entity<OrbdroneDataBase, NodeOrbdrone> {
public:
    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeOrbdrone.
    void SetupData() override { SetupNode(this, "Orbdrone", "NodeOrbdrone"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
