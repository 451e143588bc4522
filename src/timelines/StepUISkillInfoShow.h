#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Shows the skill tooltip for a skill in battle, as a rollover (a hover preview) or not; done at
// once. The tooltip brings up the touch use button for a skill whose display asks for it when it
// is not a rollover. A skill gone by the time the step plays is skipped.
class StepUISkillInfoShow : public StepUIElement {
public:
    StepUISkillInfoShow(Data::ISkill* skill, bool isRollover);

    // The skill, or null once it is gone.
    Data::ISkill* GetSkill() const;
    // The skill's name as it was when the step was queued.
    const std::string& GetSkillName() const { return skillName; }
    bool IsRollover() const { return isRollover; }

protected:
    void Start() override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
    std::string skillName;
    bool isRollover;
};

} // namespace Cindral::Dungeon::Timelines
