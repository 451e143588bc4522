#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The awakening popup, on its own layer.
class GameContextDungeonAwakening : public CatalogueGameContext<GameContextDungeonAwakening> {
public:
    std::string_view TypeName() const override { return "GameContextDungeonAwakening"; }
};

} // namespace Cindral::Contexts
