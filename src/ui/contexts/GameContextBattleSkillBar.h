#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// The skill bar under the stick; no task sets it yet.
class GameContextBattleSkillBar : public CatalogueGameContext<GameContextBattleSkillBar> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillBar"; }
};

} // namespace Cindral::Contexts
