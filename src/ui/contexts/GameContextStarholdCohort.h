#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The hub's squad screen, in the main slot.
class GameContextStarholdCohort : public CatalogueGameContext<GameContextStarholdCohort> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohort"; }
};

} // namespace Cindral::Contexts
