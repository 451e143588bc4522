#pragma once

#include "timelines/StepUIElement.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Focuses the skill's buttons on the skill bar; done at once. A skill gone by the time the step
// plays is skipped.
class StepUISkillFocus : public StepUIElement {
public:
    explicit StepUISkillFocus(const Data::ISkill* skill);

    // The skill, or null once it is gone.
    const Data::ISkill* GetSkill() const;

protected:
    void Start() override;

private:
    // The skill may be gone by the time the step plays.
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Timelines
