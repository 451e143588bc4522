#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Cleanse and heal aiming, in the first sub-slot.
class GameContextBattleSkillCleanse : public CatalogueGameContext<GameContextBattleSkillCleanse> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillCleanse"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleSkillCleanse;
} // namespace Cindral::Dungeon::UI
