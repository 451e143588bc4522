#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The deployment screen before a mission, on its own layer.
class GameContextStarholdMissionDeployment : public CatalogueGameContext<GameContextStarholdMissionDeployment> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdMissionDeployment"; }
};

} // namespace Cindral::Contexts
