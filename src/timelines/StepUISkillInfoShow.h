#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Shows the skill information panel for a skill, as a rollover or not; done at once. A skill
// used from its aim without a target to click (its display marks it as a use skill) gets the
// use button of the touch buttons when the panel is not a rollover, so the player can use it.
// The panel itself is not drawn yet: the step notes the skill's name and the rollover flag
// ("StepUISkillInfoShow Strike aimed").
class StepUISkillInfoShow : public Blackbox::Steps::Step {
public:
    StepUISkillInfoShow(Data::ISkill* skill, bool isRollover);

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the skill may be switched by the time the step plays.
    std::string skillName;
    bool isRollover;
    // The skill the use button uses; null unless it is a use skill shown from its aim.
    Data::ISkill* useSkill = nullptr;
};

} // namespace Cindral::Dungeon::Timelines
