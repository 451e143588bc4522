#pragma once

#include "actions/ActionNodeVexilTurretAttack.h"

#include <string>

namespace Cindral::Dungeon::Actions {

// The cross turret's shot: as the turret's, from the muzzle its subclass names.
class ActionNodeVexilTurretCrossAttack : public ActionNodeVexilTurretAttack {
public:
    virtual std::string GetVfxPoint() const = 0;

protected:
    std::string Muzzle() const override { return GetVfxPoint(); }
};

} // namespace Cindral::Dungeon::Actions
