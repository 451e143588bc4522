#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar for the unit; done at once. It displays the unit on the bar when one is
// registered.
class StepUISkillsShow : public Blackbox::Steps::Step {
public:
    explicit StepUISkillsShow(Entities::INodeControllable* unit) : unit(unit) { SetInstant(); }

    Entities::INodeControllable* GetUnit() const { return unit; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeControllable* unit;
};

} // namespace Cindral::Dungeon::Timelines
