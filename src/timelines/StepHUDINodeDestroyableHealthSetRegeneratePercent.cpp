/*
 * Sends a unit's reanimation progress to its life bar at start, using the two counts fixed when
 * the step was built.
 */
#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"

#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetRegeneratePercent::StepHUDINodeDestroyableHealthSetRegeneratePercent(
    Entities::INodeDestroyable* unit, int current, int total)
    : bar(unit), unitName(Config::NodeName::Of(unit)), current(current), total(total)
{
}

void StepHUDINodeDestroyableHealthSetRegeneratePercent::Start()
{
    // Both counts go over as floats, so the ratio can keep its fraction: 1 of 4 stands for a gauge
    // at 0.25, while 0 of 4 falls under the floor and shows a tenth.
    if (auto* b = LifeBar(bar)) b->SetPercentRegenerate(static_cast<float>(current), static_cast<float>(total));
}

} // namespace Cindral::Dungeon::Timelines
