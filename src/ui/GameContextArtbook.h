#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The artbook window's context: its own layer while the window is open. No behaviours.
class GameContextArtbook : public Brasswick::GameSystems::Contexts::GameContext<GameContextArtbook> {
public:
    std::string_view TypeName() const override { return "GameContextArtbook"; }
};

} // namespace Cindral::Dungeon::UI
