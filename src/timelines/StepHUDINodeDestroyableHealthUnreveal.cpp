#include "timelines/StepHUDINodeDestroyableHealthUnreveal.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthUnreveal::StepHUDINodeDestroyableHealthUnreveal(Entities::INodeDestroyable* node) : StepUnitNoted("StepHUDINodeDestroyableHealthUnreveal", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
