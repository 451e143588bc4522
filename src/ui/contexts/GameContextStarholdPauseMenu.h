#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The hub's pause menu, on its own layer.
class GameContextStarholdPauseMenu : public CatalogueGameContext<GameContextStarholdPauseMenu> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdPauseMenu"; }
};

} // namespace Cindral::Contexts
