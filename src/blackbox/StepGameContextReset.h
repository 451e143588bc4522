#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Disables every context and empties every context layer when it starts; done at once.
class StepGameContextReset : public Step {
protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
