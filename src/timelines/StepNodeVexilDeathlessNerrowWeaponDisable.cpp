#include "timelines/StepNodeVexilDeathlessNerrowWeaponDisable.h"

#include "entities/NodeVexilDeathlessNerrow.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilDeathlessNerrowWeaponDisable::StepNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node) : StepUnitNoted("StepNodeVexilDeathlessNerrowWeaponDisable", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
