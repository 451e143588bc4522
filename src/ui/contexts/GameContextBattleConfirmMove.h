#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// A gamepad player confirming a move; no task sets it yet.
class GameContextBattleConfirmMove : public CatalogueGameContext<GameContextBattleConfirmMove> {
public:
    std::string_view TypeName() const override { return "GameContextBattleConfirmMove"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleConfirmMove;
} // namespace Cindral::Dungeon::UI
