#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Unfocuses every skill button; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUISkillBlur : public Blackbox::Steps::Step {
public:
    StepUISkillBlur() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
