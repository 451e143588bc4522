#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The context of choosing the commander a stimulation goes to: set in slot SUB1 while the aim is up. Here: no behaviours; the
// controller legend comes with the battle interface work.
class GameContextBattleSkillStimulateSelectPrepare : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleSkillStimulateSelectPrepare> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillStimulateSelectPrepare"; }
};

} // namespace Cindral::Dungeon::UI
