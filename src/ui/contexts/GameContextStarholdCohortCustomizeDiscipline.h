#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The skill tree of the customisation screen, on its own layer.
class GameContextStarholdCohortCustomizeDiscipline : public CatalogueGameContext<GameContextStarholdCohortCustomizeDiscipline> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohortCustomizeDiscipline"; }
};

} // namespace Cindral::Contexts
