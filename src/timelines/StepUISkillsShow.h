#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Timelines {

// Switches the control bar to its skill view, then shows the unit on the skill bar; done at
// once.
class StepUISkillsShow : public StepUIElement {
public:
    explicit StepUISkillsShow(Entities::INodeControllable* unit) : unit(unit) {}

    Entities::INodeControllable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodeControllable* unit;
};

} // namespace Cindral::Dungeon::Timelines
