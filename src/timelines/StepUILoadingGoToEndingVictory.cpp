/*
 * Binds the switch in StepUILoadingGoTo to the endingVictory state; the base does the rest.
 */
#include "timelines/StepUILoadingGoToEndingVictory.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingGoToEndingVictory::StepUILoadingGoToEndingVictory()
    : StepUILoadingGoTo(Boot::GameStateConfig::endingVictory)
{
}

} // namespace Cindral::Dungeon::Timelines
