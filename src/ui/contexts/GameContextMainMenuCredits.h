#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The credits window, on its own layer.
class GameContextMainMenuCredits : public CatalogueGameContext<GameContextMainMenuCredits> {
public:
    std::string_view TypeName() const override { return "GameContextMainMenuCredits"; }
};

} // namespace Cindral::Contexts
