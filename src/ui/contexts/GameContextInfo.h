#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The info window, on its own layer.
class GameContextInfo : public CatalogueGameContext<GameContextInfo> {
public:
    std::string_view TypeName() const override { return "GameContextInfo"; }
};

} // namespace Cindral::Contexts
