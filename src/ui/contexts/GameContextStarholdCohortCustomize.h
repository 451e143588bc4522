#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The commander customisation screen, in the main slot.
class GameContextStarholdCohortCustomize : public CatalogueGameContext<GameContextStarholdCohortCustomize> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohortCustomize"; }
};

} // namespace Cindral::Contexts
