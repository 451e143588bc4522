#include "timelines/StepNodeVexilRavagerWeaponLoad.h"

#include "entities/NodeVexilRavager.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerWeaponLoad::StepNodeVexilRavagerWeaponLoad(Entities::NodeVexilRavager* node) : StepUnitNoted("StepNodeVexilRavagerWeaponLoad", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
