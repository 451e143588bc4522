#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The sector window, on its own layer.
class GameContextSector : public CatalogueGameContext<GameContextSector> {
public:
    std::string_view TypeName() const override { return "GameContextSector"; }
};

} // namespace Cindral::Contexts
