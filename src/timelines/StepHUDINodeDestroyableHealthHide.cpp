#include "timelines/StepHUDINodeDestroyableHealthHide.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthHide::StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit)
    : StepUnitNoted("StepHUDINodeDestroyableHealthHide", unit), unit(unit)
{
}

} // namespace Cindral::Dungeon::Timelines
