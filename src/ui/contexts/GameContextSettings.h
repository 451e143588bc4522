#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The settings windows, on their own layer.
class GameContextSettings : public CatalogueGameContext<GameContextSettings> {
public:
    std::string_view TypeName() const override { return "GameContextSettings"; }
};

} // namespace Cindral::Contexts
