#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Line-through aiming, in the first sub-slot: no unit stepping here.
class GameContextBattleSkillAttackLineThroughtTargets : public CatalogueGameContext<GameContextBattleSkillAttackLineThroughtTargets> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillAttackLineThroughtTargets"; }
};

} // namespace Cindral::Contexts
