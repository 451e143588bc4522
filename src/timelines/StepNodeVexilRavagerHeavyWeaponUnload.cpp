#include "timelines/StepNodeVexilRavagerHeavyWeaponUnload.h"

#include "entities/NodeVexilRavagerHeavy.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerHeavyWeaponUnload::StepNodeVexilRavagerHeavyWeaponUnload(Entities::NodeVexilRavagerHeavy* node) : StepUnitNoted("StepNodeVexilRavagerHeavyWeaponUnload", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
