#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The artbook window, on its own layer.
class GameContextMainMenuArtbook : public CatalogueGameContext<GameContextMainMenuArtbook> {
public:
    std::string_view TypeName() const override { return "GameContextMainMenuArtbook"; }
};

} // namespace Cindral::Contexts
