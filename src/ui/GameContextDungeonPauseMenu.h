#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The mission's pause menu, on a layer of its own while the window is up. No behaviours yet.
class GameContextDungeonPauseMenu : public Brasswick::GameSystems::Contexts::GameContext<GameContextDungeonPauseMenu> {
public:
    std::string_view TypeName() const override { return "GameContextDungeonPauseMenu"; }
};

} // namespace Cindral::Dungeon::UI
