#pragma once

#include "timelines/StepINodeActiveSwitch.h"

namespace Cindral::Dungeon::Timelines {

// Deactivates the unit's scene object; done at once. A unit gone by then: one error, done the frame
// after.
class StepINodeHide : public StepINodeActiveSwitch {
public:
    explicit StepINodeHide(Entities::INode* node) : StepINodeActiveSwitch(node, false) {}
};

} // namespace Cindral::Dungeon::Timelines
