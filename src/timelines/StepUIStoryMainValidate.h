#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Acts as the player's press on the mission screen's dialogue: a message still being typed is
// completed, a complete one is validated and the dialogue goes on. Done in its first frame;
// without the dialogue, one error and it is done the next frame.
class StepUIStoryMainValidate : public Blackbox::Steps::Step {
protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    bool missing = false;
    int frames = 0;
};

} // namespace Cindral::Dungeon::Timelines
