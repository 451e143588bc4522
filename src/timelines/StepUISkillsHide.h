#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill bar over `wait` seconds; done at once. Here: it notes the call; the
// panel comes with the battle interface work.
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
