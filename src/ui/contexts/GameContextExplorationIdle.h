#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The exploration map while the player picks a room, in the main slot.
class GameContextExplorationIdle : public CatalogueGameContext<GameContextExplorationIdle> {
public:
    std::string_view TypeName() const override { return "GameContextExplorationIdle"; }
};

} // namespace Cindral::Contexts
