#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Hides a node's cognition bar; done at once. Here: it notes "StepHUDTacticalPointBarHide <node>".
class StepHUDTacticalPointBarHide : public StepUnitNoted {
public:
    explicit StepHUDTacticalPointBarHide(Entities::INode* node);
};

} // namespace Cindral::Dungeon::Timelines
