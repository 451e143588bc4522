#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The mission end dialog, on its own layer.
class GameContextExplorationMissionEnd : public CatalogueGameContext<GameContextExplorationMissionEnd> {
public:
    std::string_view TypeName() const override { return "GameContextExplorationMissionEnd"; }
};

} // namespace Cindral::Contexts
