/*
 * Binds the switch in StepUILoadingGoTo to the endingVictoryMalvessa state, leaving start and
 * cleanup to the base.
 */
#include "timelines/StepUILoadingGoToEndingVictoryMalvessa.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingGoToEndingVictoryMalvessa::StepUILoadingGoToEndingVictoryMalvessa()
    : StepUILoadingGoTo(Boot::GameStateConfig::endingVictoryMalvessa)
{
}

} // namespace Cindral::Dungeon::Timelines
