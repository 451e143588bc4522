#pragma once

#include "blackbox/Step.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Starts the shine of the buttons of the given skills; done at once. Here: it notes the
// skills' names in order ("StepUISkillsStartShining Sample Shot, Sample Strike"); the bar
// comes with the battle interface work.
class StepUISkillsStartShining : public Blackbox::Steps::Step {
public:
    explicit StepUISkillsStartShining(const std::vector<std::shared_ptr<Data::ISkill>>& skills);

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the skills may be gone by the time the step plays.
    std::string skillNames;
};

} // namespace Cindral::Dungeon::Timelines
