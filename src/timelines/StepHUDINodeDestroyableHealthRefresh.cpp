#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthRefresh::StepHUDINodeDestroyableHealthRefresh(Entities::INodeDestroyable* node) : StepUnitNoted("StepHUDINodeDestroyableHealthRefresh", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
