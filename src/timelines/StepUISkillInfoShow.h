#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Shows the skill information panel for a skill, as a rollover or not; done at once. Here: it notes
// the skill's name and the rollover flag ("StepUISkillInfoShow Strike aimed").
class StepUISkillInfoShow : public Blackbox::Steps::Step {
public:
    StepUISkillInfoShow(const Data::ISkill* skill, bool isRollover);

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the skill may be switched or gone by the time the step plays.
    std::string skillName;
    bool isRollover;
};

} // namespace Cindral::Dungeon::Timelines
