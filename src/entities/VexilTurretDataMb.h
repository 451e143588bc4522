#pragma once

#include "entities/VexilTurret.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilTurret.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy turret; placed without a definition, it takes a random one from
// the mission.
class VexilTurretDataMb : public EntityDataMb<NodeVexilTurret, VexilTurret> {
protected:
    void OnSetup() override { TakeRandomDefinition(RANDOM_DEFINITION::TURRET, "VexilTurretDataMb"); }
};

} // namespace Cindral::Dungeon::Entities
