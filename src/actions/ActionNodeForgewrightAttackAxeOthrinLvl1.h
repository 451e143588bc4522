#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The Othrin axe, first grade.
class ActionNodeForgewrightAttackAxeOthrinLvl1 : public ActionINodeAttackMelee {
public:
    // The sound of every grade of this axe.
    static constexpr const char* SOUND = "event:/SFX/Weapons/Axe/Kyrathi/M_SFX_Weapon_Axe_Kyrathi_Attack";

    ActionNodeForgewrightAttackAxeOthrinLvl1();
};

} // namespace Cindral::Dungeon::Actions
