#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// A tutorial popup, on its own layer.
class GameContextDungeonTutorial : public CatalogueGameContext<GameContextDungeonTutorial> {
public:
    std::string_view TypeName() const override { return "GameContextDungeonTutorial"; }
};

} // namespace Cindral::Contexts
