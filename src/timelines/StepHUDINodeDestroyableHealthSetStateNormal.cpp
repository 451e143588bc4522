#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateNormal::StepHUDINodeDestroyableHealthSetStateNormal(Entities::INodeDestroyable* unit) : StepUnitNoted("StepHUDINodeDestroyableHealthSetStateNormal", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
