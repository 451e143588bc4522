#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The save window, on its own layer.
class GameContextSaveGame : public CatalogueGameContext<GameContextSaveGame> {
public:
    std::string_view TypeName() const override { return "GameContextSaveGame"; }
};

} // namespace Cindral::Contexts
