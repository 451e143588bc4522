#pragma once

#include "timelines/StepUIElement.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Shows the touch use button for the skill, as a skill to prepare or not; done at once. A skill
// gone by the time the step plays is skipped.
class StepUIBtnTouchUseShow : public StepUIElement {
public:
    StepUIBtnTouchUseShow(const Data::ISkill* skill, bool isPreparable);
    // The skill, or null once it is gone.
    Data::ISkill* GetSkill() const;
    bool IsPreparable() const { return isPreparable; }

protected:
    void Start() override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
    bool isPreparable;
};

} // namespace Cindral::Dungeon::Timelines
