#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Actions {

// The commander's end of a walk, steps only: the walk-end trigger on its model, then on machine
// legs both footstep loops stopped, the first then the second, each fading out in 0.2 s. The
// trigger is laid as a callback step.
class ActionNodeForgewrightMoveEnded : public Blackbox::Actions::ActionItem<Entities::NodeForgewright*> {
public:
    explicit ActionNodeForgewrightMoveEnded(Entities::NodeForgewright* unit) : ActionItem(unit) {}

    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
