#pragma once

#include "actions/ActionNodeVexilTurretCrossAttack.h"

namespace Cindral::Dungeon::Actions {

// The cross turret's left muzzle.
class ActionNodeVexilTurretCrossAttackLeft : public ActionNodeVexilTurretCrossAttack {
public:
    std::string GetVfxPoint() const override { return "POINT_VFX_NERROWSHREDDER_LEFT"; }
};

} // namespace Cindral::Dungeon::Actions
