#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The context that is on while a gamepad player confirms a move. No behaviours.
class GameContextBattleConfirmMove : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleConfirmMove> {
public:
    std::string_view TypeName() const override { return "GameContextBattleConfirmMove"; }
};

} // namespace Cindral::Dungeon::UI
