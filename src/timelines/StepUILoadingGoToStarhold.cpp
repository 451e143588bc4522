/*
 * Binds the switch in StepUILoadingGoTo to GameStateConfig::meta; the base does the rest.
 */
#include "timelines/StepUILoadingGoToStarhold.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingGoToStarhold::StepUILoadingGoToStarhold()
    : StepUILoadingGoTo(Boot::GameStateConfig::meta)
{
}

} // namespace Cindral::Dungeon::Timelines
