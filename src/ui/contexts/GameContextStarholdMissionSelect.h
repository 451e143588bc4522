#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The mission detail panel of the hub, on its own layer.
class GameContextStarholdMissionSelect : public CatalogueGameContext<GameContextStarholdMissionSelect> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdMissionSelect"; }
};

} // namespace Cindral::Contexts
