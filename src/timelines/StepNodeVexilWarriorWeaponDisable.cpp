#include "timelines/StepNodeVexilWarriorWeaponDisable.h"

#include "entities/NodeVexilWarrior.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilWarriorWeaponDisable::StepNodeVexilWarriorWeaponDisable(Entities::NodeVexilWarrior* node) : StepUnitNoted("StepNodeVexilWarriorWeaponDisable", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
