#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The colour scheme panel of the squad screen, on its own layer.
class GameContextStarholdCohortColor : public CatalogueGameContext<GameContextStarholdCohortColor> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohortColor"; }
};

} // namespace Cindral::Contexts
