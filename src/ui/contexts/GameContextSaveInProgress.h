#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The save-in-progress window, on its own layer.
class GameContextSaveInProgress : public CatalogueGameContext<GameContextSaveInProgress> {
public:
    std::string_view TypeName() const override { return "GameContextSaveInProgress"; }
};

} // namespace Cindral::Contexts
