#pragma once

#include "ui/contexts/CatalogueGameContext.h"

#include <string_view>

namespace Cindral::Contexts {

// Stimulation aiming, in the first sub-slot.
class GameContextBattleSkillStimulateSelectPrepare : public CatalogueGameContext<GameContextBattleSkillStimulateSelectPrepare> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillStimulateSelectPrepare"; }
};

} // namespace Cindral::Contexts

namespace Cindral::Dungeon::UI {
// Earlier screens and tasks name it here.
using ::Cindral::Contexts::GameContextBattleSkillStimulateSelectPrepare;
} // namespace Cindral::Dungeon::UI
