#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Heal aiming; no task sets it yet.
class GameContextBattleSkillTallowainHeal : public CatalogueGameContext<GameContextBattleSkillTallowainHeal> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillTallowainHeal"; }
};

} // namespace Cindral::Contexts
