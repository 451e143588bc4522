#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The extra settings of a new game, on its own layer.
class GameContextMainMenuNewGameExtraSettings : public CatalogueGameContext<GameContextMainMenuNewGameExtraSettings> {
public:
    std::string_view TypeName() const override { return "GameContextMainMenuNewGameExtraSettings"; }
};

} // namespace Cindral::Contexts
