#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The warning window, on its own layer.
class GameContextWarning : public CatalogueGameContext<GameContextWarning> {
public:
    std::string_view TypeName() const override { return "GameContextWarning"; }
};

} // namespace Cindral::Contexts
