#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Refreshes the turn-order list from the battle's turn entries; done at once. Here: it notes the
// call; the list comes with the battle interface work.
class StepUITurnEntitiesRefresh : public Blackbox::Steps::Step {
public:
    StepUITurnEntitiesRefresh() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
