#pragma once

#include "blackbox/Step.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Focuses the skill's buttons on the skill bar, when one is registered and the skill still
// lives; done at once.
class StepUISkillFocus : public Blackbox::Steps::Step {
public:
    explicit StepUISkillFocus(const Data::ISkill* skill);

    // The skill, or null once it is gone.
    const Data::ISkill* GetSkill() const;

protected:
    void Start() override;
    void End() override {}

private:
    // The skill may be gone by the time the step plays.
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Timelines
