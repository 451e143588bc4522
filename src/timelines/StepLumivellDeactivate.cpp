/*
 * Starts the fade back to the normal look through LumivellLook without waiting for it.
 */
#include "timelines/StepLumivellDeactivate.h"

#include "timelines/LumivellLook.h"

namespace Cindral::Dungeon::Timelines {

StepLumivellDeactivate::StepLumivellDeactivate()
{
    SetInstant();
}

void StepLumivellDeactivate::Start()
{
    LumivellLook::FadeTo(false);
}

} // namespace Cindral::Dungeon::Timelines
