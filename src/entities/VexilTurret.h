#pragma once

#include "entities/Entity.h"
#include "entities/NodeVexilTurret.h"
#include "entities/VexilTurretDataBase.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy turret: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class VexilTurret : public Entity<VexilTurretDataBase, NodeVexilTurret> {
public:
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilTurret.
    void SetupData() override { SetupNode(this, "VexilTurret", "NodeVexilTurret"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
