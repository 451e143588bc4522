#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Starts the shine of the slot frames of the given skills; done at once. It makes the frames of
// those still alive shine on the bar.
class StepUISkillsStartShining : public StepUIElement {
public:
    explicit StepUISkillsStartShining(const std::vector<std::shared_ptr<Data::ISkill>>& skills);

    // The given skills still alive, in the order given.
    std::vector<const Data::ISkill*> GetSkills() const;

protected:
    void Start() override;

private:
    // The skills may be gone by the time the step plays.
    std::vector<std::weak_ptr<Data::ISkill* const>> handles;
};

} // namespace Cindral::Dungeon::Timelines
