#include "timelines/StepNodeVexilRavagerHeavyWeaponLoad.h"

#include "entities/NodeVexilRavagerHeavy.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerHeavyWeaponLoad::StepNodeVexilRavagerHeavyWeaponLoad(Entities::NodeVexilRavagerHeavy* node) : StepUnitNoted("StepNodeVexilRavagerHeavyWeaponLoad", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
