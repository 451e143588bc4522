#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Shows the scan button of an enemy prop, enabled or not. Here: it notes the prop and the state
// ("StepNodeVexilPropsScanShow enabled Crate").
class StepNodeVexilPropsScanShow : public StepUnitNoted {
public:
    StepNodeVexilPropsScanShow(Entities::NodeVexilProps* prop, bool enabled);

    Entities::NodeVexilProps* GetProp() const { return prop; }
    bool GetEnabled() const { return enabled; }

private:
    Entities::NodeVexilProps* prop;
    bool enabled;
};

} // namespace Cindral::Dungeon::Timelines
