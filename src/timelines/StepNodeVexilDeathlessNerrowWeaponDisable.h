#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilDeathlessNerrow;
}

namespace Cindral::Dungeon::Timelines {

// Turns off the weapon on the deathless one's model. Here: it notes the unit
// ("StepNodeVexilDeathlessNerrowWeaponDisable <unit>"); done at once.
class StepNodeVexilDeathlessNerrowWeaponDisable : public StepUnitNoted {
public:
    explicit StepNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node);

    Entities::NodeVexilDeathlessNerrow* GetNode() const { return node; }

private:
    Entities::NodeVexilDeathlessNerrow* node;
};

} // namespace Cindral::Dungeon::Timelines
