#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthReveal::StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit) : StepUnitNoted("StepHUDINodeDestroyableHealthReveal", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
