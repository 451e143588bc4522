/*
 * Binds the switch in StepUILoadingGoTo to the endingVictoryTeloran state, leaving start and
 * cleanup to the base.
 */
#include "timelines/StepUILoadingGoToEndingVictoryTeloran.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingGoToEndingVictoryTeloran::StepUILoadingGoToEndingVictoryTeloran()
    : StepUILoadingGoTo(Boot::GameStateConfig::endingVictoryTeloran)
{
}

} // namespace Cindral::Dungeon::Timelines
