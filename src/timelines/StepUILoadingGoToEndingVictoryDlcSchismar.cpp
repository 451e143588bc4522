/*
 * Binds the switch in StepUILoadingGoTo to the endingVictoryDlcSchismar state, leaving start and
 * cleanup to the base.
 */
#include "timelines/StepUILoadingGoToEndingVictoryDlcSchismar.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingGoToEndingVictoryDlcSchismar::StepUILoadingGoToEndingVictoryDlcSchismar()
    : StepUILoadingGoTo(Boot::GameStateConfig::endingVictoryDlcSchismar)
{
}

} // namespace Cindral::Dungeon::Timelines
