#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The hub's research and shop screen, in the main slot.
class GameContextStarholdTech : public CatalogueGameContext<GameContextStarholdTech> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdTech"; }
};

} // namespace Cindral::Contexts
