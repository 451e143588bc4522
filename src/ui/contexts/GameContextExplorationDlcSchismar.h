#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The second content pack's mission sequence, in the main slot.
class GameContextExplorationDlcSchismar : public CatalogueGameContext<GameContextExplorationDlcSchismar> {
public:
    std::string_view TypeName() const override { return "GameContextExplorationDlcSchismar"; }
};

} // namespace Cindral::Contexts
