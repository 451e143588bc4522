#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Melee protocol aiming, in the first sub-slot.
class GameContextBattleSkillMeleeProtocolPrepare : public CatalogueGameContext<GameContextBattleSkillMeleeProtocolPrepare> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillMeleeProtocolPrepare"; }
};

} // namespace Cindral::Contexts
