#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the turn-order bar; done at once. Calls the registered UITurnEntities (nothing without
// one).
class StepUITurnEntitiesHide : public Blackbox::Steps::Step {
public:
    StepUITurnEntitiesHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
