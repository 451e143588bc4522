#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The canticle unlock window, on its own layer.
class GameContextStarholdMissionCanticleUnlock : public CatalogueGameContext<GameContextStarholdMissionCanticleUnlock> {
public:
    std::string_view TypeName() const override { return "GameContextStarholdMissionCanticleUnlock"; }
};

} // namespace Cindral::Contexts
