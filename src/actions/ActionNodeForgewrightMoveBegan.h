#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Actions {

// The commander's start of a walk, steps only: the walk trigger on its model, then on machine
// legs one footstep loop with no fade, the two loops taking turns move after move. The trigger
// is laid as a callback step.
class ActionNodeForgewrightMoveBegan : public Blackbox::Actions::ActionItem<Entities::NodeForgewright*> {
public:
    explicit ActionNodeForgewrightMoveBegan(Entities::NodeForgewright* unit) : ActionItem(unit) {}

    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
