#pragma once

#include "blackbox/Step.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Starts the shine of the slot frames of the given skills; done at once. It notes the skills'
// names in order ("StepUISkillsStartShining Sample Shot, Sample Strike") and makes the frames of
// those still alive shine on the bar when one is registered.
class StepUISkillsStartShining : public Blackbox::Steps::Step {
public:
    explicit StepUISkillsStartShining(const std::vector<std::shared_ptr<Data::ISkill>>& skills);

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the skills may be gone by the time the step plays.
    std::string skillNames;
    std::vector<std::weak_ptr<Data::ISkill* const>> handles;
};

} // namespace Cindral::Dungeon::Timelines
