#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Chained cone aiming, in the first sub-slot.
class GameContextBattleSkillAttackSingleTargetChainConeArea : public CatalogueGameContext<GameContextBattleSkillAttackSingleTargetChainConeArea> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillAttackSingleTargetChainConeArea"; }
};

} // namespace Cindral::Contexts
