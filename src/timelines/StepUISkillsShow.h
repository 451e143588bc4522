#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar of the unit; done at once. Here: it notes the call; the
// panel comes with the battle interface work.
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
