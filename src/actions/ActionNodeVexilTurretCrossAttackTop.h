#pragma once

#include "actions/ActionNodeVexilTurretCrossAttack.h"

namespace Cindral::Dungeon::Actions {

// The cross turret's top muzzle.
class ActionNodeVexilTurretCrossAttackTop : public ActionNodeVexilTurretCrossAttack {
public:
    std::string GetVfxPoint() const override { return "POINT_VFX_NERROWSHREDDER_TOP"; }
};

} // namespace Cindral::Dungeon::Actions
