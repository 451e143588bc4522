#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// A skill being aimed, in the main slot.
class GameContextBattleControlSkill : public CatalogueGameContext<GameContextBattleControlSkill> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlSkill"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleControlSkill;
} // namespace Cindral::Dungeon::UI
