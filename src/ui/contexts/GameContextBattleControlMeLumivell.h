#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The data-net overlay held during unit control, on its own layer.
class GameContextBattleControlMeLumivell : public CatalogueGameContext<GameContextBattleControlMeLumivell> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlMeLumivell"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleControlMeLumivell;
} // namespace Cindral::Dungeon::UI
