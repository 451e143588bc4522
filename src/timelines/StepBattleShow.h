#pragma once

#include "timelines/StepViewRoot.h"

namespace Cindral::Dungeon::Timelines {

// Switches on the battle's scene root (BattleManager::go).
class StepBattleShow : public StepViewRoot {
public:
    StepBattleShow() : StepViewRoot(true) {}

protected:
    Brasswick::Engine::GameObject* Root() const override;
    std::string_view RootName() const override { return "battle root (BattleManager::go)"; }
};

} // namespace Cindral::Dungeon::Timelines
