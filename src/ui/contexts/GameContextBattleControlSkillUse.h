#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// A use skill being aimed, in the main slot.
class GameContextBattleControlSkillUse : public CatalogueGameContext<GameContextBattleControlSkillUse> {
public:
    std::string_view TypeName() const override { return "GameContextBattleControlSkillUse"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleControlSkillUse;
} // namespace Cindral::Dungeon::UI
