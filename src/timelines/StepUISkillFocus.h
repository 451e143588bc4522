#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Focuses the skill's button on the skill bar; done at once. Here: it notes the skill's name
// ("StepUISkillFocus Sample Shot"); the bar comes with the battle interface work.
class StepUISkillFocus : public Blackbox::Steps::Step {
public:
    explicit StepUISkillFocus(const Data::ISkill* skill);

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the skill may be gone by the time the step plays.
    std::string skillName;
};

} // namespace Cindral::Dungeon::Timelines
