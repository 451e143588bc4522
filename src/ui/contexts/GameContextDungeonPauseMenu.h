#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The mission's pause menu, on its own layer.
class GameContextDungeonPauseMenu : public CatalogueGameContext<GameContextDungeonPauseMenu> {
public:
    std::string_view TypeName() const override { return "GameContextDungeonPauseMenu"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextDungeonPauseMenu;
} // namespace Cindral::Dungeon::UI
