/*
 * Looks the lord up only when the step starts, so one destroyed while the step was waiting is
 * skipped without a log entry.
 */
#include "timelines/StepNodeVexilLordAshbaradInitPillar.h"

#include "entities/NodeVexilLordAshbarad.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilLordAshbaradInitPillar::StepNodeVexilLordAshbaradInitPillar(Entities::NodeVexilLordAshbarad* lord)
    : lord(lord)
{
    SetInstant();
}

void StepNodeVexilLordAshbaradInitPillar::Start()
{
    if (Entities::NodeVexilLordAshbarad* target = lord.Get()) target->InitVfxPillars();
}

} // namespace Cindral::Dungeon::Timelines
