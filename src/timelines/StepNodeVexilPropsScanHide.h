#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Hides the scan button of an enemy prop. Here: it notes the prop ("StepNodeVexilPropsScanHide Crate").
class StepNodeVexilPropsScanHide : public StepUnitNoted {
public:
    explicit StepNodeVexilPropsScanHide(Entities::NodeVexilProps* prop);

    Entities::NodeVexilProps* GetProp() const { return prop; }

private:
    Entities::NodeVexilProps* prop;
};

} // namespace Cindral::Dungeon::Timelines
