#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Cone area aiming, in the first sub-slot.
class GameContextBattleSkillAttackConeAreaTargetsPrepare : public CatalogueGameContext<GameContextBattleSkillAttackConeAreaTargetsPrepare> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillAttackConeAreaTargetsPrepare"; }
};

} // namespace Cindral::Contexts
