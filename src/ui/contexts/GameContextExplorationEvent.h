#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// An exploration event dialog, in the main slot.
class GameContextExplorationEvent : public CatalogueGameContext<GameContextExplorationEvent> {
public:
    std::string_view TypeName() const override { return "GameContextExplorationEvent"; }
};

} // namespace Cindral::Contexts
