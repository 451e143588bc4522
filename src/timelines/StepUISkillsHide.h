#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill bar and its buff list; done at once. It hides both when they are registered (the
// bar's pivot stays).
class StepUISkillsHide : public Blackbox::Steps::Step {
public:
    explicit StepUISkillsHide(float wait) : wait(wait) { SetInstant(); }

    float GetWait() const { return wait; }

protected:
    void Start() override;
    void End() override {}

private:
    float wait;
};

} // namespace Cindral::Dungeon::Timelines
