/*
 * Resets the look through LumivellLook, with no fade, in a single instant step.
 */
#include "timelines/StepLumivellDisable.h"

#include "timelines/LumivellLook.h"

namespace Cindral::Dungeon::Timelines {

StepLumivellDisable::StepLumivellDisable()
{
    SetInstant();
}

void StepLumivellDisable::Start()
{
    LumivellLook::Reset();
}

} // namespace Cindral::Dungeon::Timelines
