#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// A story dialogue, on its own layer: the music ducks under it.
class GameContextDialog : public CatalogueGameContext<GameContextDialog> {
public:
    std::string_view TypeName() const override { return "GameContextDialog"; }
};

} // namespace Cindral::Contexts
