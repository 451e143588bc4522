#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetRegeneratePercent::StepHUDINodeDestroyableHealthSetRegeneratePercent(
    Entities::INodeDestroyable* unit, int current, int total)
    : unitName(Config::NodeName::Of(unit)), current(current), total(total)
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthSetRegeneratePercent::Start()
{
    Blackbox::StandInCalls::Note("StepHUDINodeDestroyableHealthSetRegeneratePercent " + unitName + " " +
                                 std::to_string(current) + " " + std::to_string(total));
}

} // namespace Cindral::Dungeon::Timelines
