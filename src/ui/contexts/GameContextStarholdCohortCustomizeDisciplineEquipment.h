#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The equipment choice of a skill tree node, on its own layer.
class GameContextStarholdCohortCustomizeDisciplineEquipment : public CatalogueGameContext<GameContextStarholdCohortCustomizeDisciplineEquipment> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohortCustomizeDisciplineEquipment"; }
};

} // namespace Cindral::Contexts
