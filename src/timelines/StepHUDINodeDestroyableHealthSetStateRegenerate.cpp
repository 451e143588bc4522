#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateRegenerate::StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit) : StepUnitNoted("StepHUDINodeDestroyableHealthSetStateRegenerate", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
