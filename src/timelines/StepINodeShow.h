#pragma once

#include "timelines/StepINodeActiveSwitch.h"

namespace Cindral::Dungeon::Timelines {

// Activates the unit's scene object; done at once. A unit gone by then: one error, done the frame
// after.
class StepINodeShow : public StepINodeActiveSwitch {
public:
    explicit StepINodeShow(Entities::INode* node) : StepINodeActiveSwitch(node, true) {}
};

} // namespace Cindral::Dungeon::Timelines
