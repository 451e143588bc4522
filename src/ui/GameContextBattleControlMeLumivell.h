#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The data-net overlay held open during a unit's turn, on a layer of its own. No behaviours yet.
class GameContextBattleControlMeLumivell : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleControlMeLumivell> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlMeLumivell"; }
};

} // namespace Cindral::Dungeon::UI
