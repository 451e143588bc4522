#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The main menu's context: set in the main slot while the menu is up. No behaviours.
class GameContextMainMenu : public Brasswick::GameSystems::Contexts::GameContext<GameContextMainMenu> {
public:
    std::string_view TypeName() const override { return "GameContextMainMenu"; }
};

} // namespace Cindral::Dungeon::UI
