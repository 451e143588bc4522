#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// The context of picking one unit of the side from a list (a heal, a cleanse): set in slot SUB1 while the aim is up. Here: no behaviours; the
// controller legend comes with the battle interface work.
class GameContextBattleSkillCleanse : public Brasswick::GameSystems::Contexts::GameContext<GameContextBattleSkillCleanse> {
public:
    std::string_view TypeName() const override { return "GameContextBattleSkillCleanse"; }
};

} // namespace Cindral::Dungeon::UI
