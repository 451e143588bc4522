#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the battle's screen container; done at once.
class StepUIContainerBattleShow : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
