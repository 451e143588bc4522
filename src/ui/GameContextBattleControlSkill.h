#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The context of aiming a skill: set in the main slot while it is aimed. No behaviours.
class GameContextBattleControlSkill : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleControlSkill> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlSkill"; }
};

} // namespace Cindral::Dungeon::UI
