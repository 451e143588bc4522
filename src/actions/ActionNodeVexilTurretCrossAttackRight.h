#pragma once

#include "actions/ActionNodeVexilTurretCrossAttack.h"

namespace Cindral::Dungeon::Actions {

// The cross turret's right muzzle.
class ActionNodeVexilTurretCrossAttackRight : public ActionNodeVexilTurretCrossAttack {
public:
    std::string GetVfxPoint() const override { return "POINT_VFX_NERROWSHREDDER_RIGHT"; }
};

} // namespace Cindral::Dungeon::Actions
