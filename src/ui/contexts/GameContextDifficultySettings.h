#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The difficulty settings window, on its own layer.
class GameContextDifficultySettings : public CatalogueGameContext<GameContextDifficultySettings> {
public:
    std::string_view TypeName() const override { return "GameContextDifficultySettings"; }
};

} // namespace Cindral::Contexts
