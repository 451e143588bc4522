#pragma once

#include "actions/ActionNodeVexilTurretCrossAttack.h"

namespace Cindral::Dungeon::Actions {

// The cross turret's bottom muzzle.
class ActionNodeVexilTurretCrossAttackBottom : public ActionNodeVexilTurretCrossAttack {
public:
    std::string GetVfxPoint() const override { return "POINT_VFX_NERROWSHREDDER_BOTTOM"; }
};

} // namespace Cindral::Dungeon::Actions
