#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The main menu, in the main slot while the menu is up.
class GameContextMainMenu : public CatalogueGameContext<GameContextMainMenu> {
public:
    std::string_view TypeName() const override { return "GameContextMainMenu"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextMainMenu;
} // namespace Cindral::Dungeon::UI
