#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The context of aiming an attack on one unit: set in slot SUB1 while the aim is up. Here: no
// behaviours; the controller legend and the gamepad cursor come with the battle interface work.
class GameContextBattleSkillAttackSingleTarget
    : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleSkillAttackSingleTarget> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillAttackSingleTarget"; }
};

} // namespace Cindral::Dungeon::UI
