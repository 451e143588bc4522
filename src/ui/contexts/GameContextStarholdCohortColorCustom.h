#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The custom colour picker of the colour panel, in the first sub-slot.
class GameContextStarholdCohortColorCustom : public CatalogueGameContext<GameContextStarholdCohortColorCustom> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdCohortColorCustom"; }
};

} // namespace Cindral::Contexts
