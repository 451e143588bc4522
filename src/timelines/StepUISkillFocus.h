#pragma once

#include "blackbox/Step.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Focuses the skill's buttons on the skill bar; done at once. It notes the skill's name
// ("StepUISkillFocus Sample Shot") and focuses them on the bar when one is registered and the
// skill still lives.
class StepUISkillFocus : public Blackbox::Steps::Step {
public:
    explicit StepUISkillFocus(const Data::ISkill* skill);

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the skill may be gone by the time the step plays.
    std::string skillName;
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Timelines
