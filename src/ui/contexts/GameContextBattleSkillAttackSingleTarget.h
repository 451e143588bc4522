#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Single-target aiming, in the first sub-slot.
class GameContextBattleSkillAttackSingleTarget : public CatalogueGameContext<GameContextBattleSkillAttackSingleTarget> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillAttackSingleTarget"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleSkillAttackSingleTarget;
} // namespace Cindral::Dungeon::UI
