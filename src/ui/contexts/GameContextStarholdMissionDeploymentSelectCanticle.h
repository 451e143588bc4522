#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The canticle choice of the deployment screen, on its own layer.
class GameContextStarholdMissionDeploymentSelectCanticle : public CatalogueGameContext<GameContextStarholdMissionDeploymentSelectCanticle> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdMissionDeploymentSelectCanticle"; }
};

} // namespace Cindral::Contexts
