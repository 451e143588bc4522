#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Command fire aiming, in the first sub-slot.
class GameContextBattleSkillCommandFire : public CatalogueGameContext<GameContextBattleSkillCommandFire> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillCommandFire"; }
};

} // namespace Cindral::Contexts
