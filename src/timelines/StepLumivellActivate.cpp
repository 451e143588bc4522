/*
 * Starts the fade to the data-net look through LumivellLook without waiting for it.
 */
#include "timelines/StepLumivellActivate.h"

#include "timelines/LumivellLook.h"

namespace Cindral::Dungeon::Timelines {

StepLumivellActivate::StepLumivellActivate()
{
    SetInstant();
}

void StepLumivellActivate::Start()
{
    LumivellLook::FadeTo(true);
}

} // namespace Cindral::Dungeon::Timelines
