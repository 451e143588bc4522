#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The hub's mission screen, in the main slot.
class GameContextStarholdMission : public CatalogueGameContext<GameContextStarholdMission> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdMission"; }
};

} // namespace Cindral::Contexts
