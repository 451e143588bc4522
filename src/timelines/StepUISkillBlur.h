#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Unfocuses every button of the skill bar; done at once. Blurs the bar when one is registered.
class StepUISkillBlur : public Blackbox::Steps::Step {
public:
    StepUISkillBlur() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
