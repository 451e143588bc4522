#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Drone attach aiming, in the first sub-slot.
class GameContextBattleSkillOrbdrone : public CatalogueGameContext<GameContextBattleSkillOrbdrone> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillOrbdrone"; }
};

} // namespace Cindral::Contexts
