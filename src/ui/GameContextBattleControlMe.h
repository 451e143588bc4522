#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// A unit of the player under control in battle: set in the main slot for the turn. No behaviours yet.
class GameContextBattleControlMe : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleControlMe> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlMe"; }
};

} // namespace Cindral::Dungeon::UI
