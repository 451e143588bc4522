#include "timelines/StepNodeVexilRavagerWeaponUnload.h"

#include "entities/NodeVexilRavager.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerWeaponUnload::StepNodeVexilRavagerWeaponUnload(Entities::NodeVexilRavager* node) : StepUnitNoted("StepNodeVexilRavagerWeaponUnload", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
