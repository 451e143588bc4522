#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordAshbarad;
}

namespace Cindral::Dungeon::Timelines {

// Raises the pillars of the lord who is bound to them, at the battle's start. Here: it notes
// the call ("StepNodeVexilLordAshbaradInitPillar <lord>").
class StepNodeVexilLordAshbaradInitPillar : public StepNoted {
public:
    explicit StepNodeVexilLordAshbaradInitPillar(Entities::NodeVexilLordAshbarad* lord);
};

} // namespace Cindral::Dungeon::Timelines
