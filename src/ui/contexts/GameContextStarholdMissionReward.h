#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The after-mission report, on its own layer.
class GameContextStarholdMissionReward : public CatalogueGameContext<GameContextStarholdMissionReward> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdMissionReward"; }
};

} // namespace Cindral::Contexts
