/*
 * Binds the switch in StepUILoadingGoTo to the endingDefeat state; the base does the rest.
 */
#include "timelines/StepUILoadingGoToEndingDefeat.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingGoToEndingDefeat::StepUILoadingGoToEndingDefeat()
    : StepUILoadingGoTo(Boot::GameStateConfig::endingDefeat)
{
}

} // namespace Cindral::Dungeon::Timelines
