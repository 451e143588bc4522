#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The context of aiming a skill that shows the use prompt: set in the main slot while it is aimed. No behaviours.
class GameContextBattleControlSkillUse : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleControlSkillUse> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlSkillUse"; }
};

} // namespace Cindral::Dungeon::UI
