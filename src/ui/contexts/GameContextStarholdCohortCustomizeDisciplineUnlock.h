#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The skill unlock popup, on its own layer.
class GameContextStarholdCohortCustomizeDisciplineUnlock : public CatalogueGameContext<GameContextStarholdCohortCustomizeDisciplineUnlock> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohortCustomizeDisciplineUnlock"; }
};

} // namespace Cindral::Contexts
