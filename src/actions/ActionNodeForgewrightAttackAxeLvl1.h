#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The commander's axe, first grade.
class ActionNodeForgewrightAttackAxeLvl1 : public ActionINodeAttackMelee {
public:
    // The sound of every grade of this axe.
    static constexpr const char* SOUND = "event:/SFX/Weapons/Axe/Forgewright/M_SFX_Weapon_Axe_Forgewright_Attack";

    ActionNodeForgewrightAttackAxeLvl1();
};

} // namespace Cindral::Dungeon::Actions
