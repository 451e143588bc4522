#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Holds its sub-lane for one frame: done on its second update.
class StepWaitFrame : public Step {
protected:
    void Start() override {}
    bool Update(float deltaTime) override;
    void End() override {}

private:
    bool needWait = true;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
