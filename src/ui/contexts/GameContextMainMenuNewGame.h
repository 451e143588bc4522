#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The new game window, on its own layer.
class GameContextMainMenuNewGame : public CatalogueGameContext<GameContextMainMenuNewGame> {
public:
    std::string_view TypeName() const override { return "GameContextMainMenuNewGame"; }
};

} // namespace Cindral::Contexts
