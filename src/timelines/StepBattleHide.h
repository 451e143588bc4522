#pragma once

#include "timelines/StepViewRoot.h"

namespace Cindral::Dungeon::Timelines {

// Switches off the battle's scene root (BattleManager::go), with the battle's camera, light and
// HUD under it.
class StepBattleHide : public StepViewRoot {
public:
    StepBattleHide() : StepViewRoot(false) {}

protected:
    Brasswick::Engine::GameObject* Root() const override;
    std::string_view RootName() const override { return "battle root (BattleManager::go)"; }
};

} // namespace Cindral::Dungeon::Timelines
