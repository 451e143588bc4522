#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The canticle choice of a mission, on its own layer.
class GameContextDungeonCanticlePicker : public CatalogueGameContext<GameContextDungeonCanticlePicker> {
public:
    std::string_view TypeName() const override { return "GameContextDungeonCanticlePicker"; }
};

} // namespace Cindral::Contexts
