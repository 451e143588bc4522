#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Unfocuses every button of the skill bar; done at once. It notes the call and blurs the bar when
// one is registered.
class StepUISkillBlur : public StepNoted {
public:
    StepUISkillBlur() : StepNoted("StepUISkillBlur") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
