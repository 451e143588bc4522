#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The load window, on its own layer.
class GameContextLoadGame : public CatalogueGameContext<GameContextLoadGame> {
public:
    std::string_view TypeName() const override { return "GameContextLoadGame"; }
};

} // namespace Cindral::Contexts
