#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Validates the message the mission screen's dialogue has on screen, if any. Done in its first
// frame; without the dialogue, one error and it is done the next frame.
class StepUIStoryMainHide : public Blackbox::Steps::Step {
protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    bool missing = false;
    int frames = 0;
};

} // namespace Cindral::Dungeon::Timelines
