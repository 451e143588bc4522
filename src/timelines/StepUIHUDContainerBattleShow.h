#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the battle's layer of anchored HUDs (UIManager::containerHudBattle) by switching its object;
// done at once.
class StepUIHUDContainerBattleShow : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
