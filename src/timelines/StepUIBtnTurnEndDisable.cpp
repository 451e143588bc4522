#include "timelines/StepUIBtnTurnEndDisable.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndDisable::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTurnEndDisable");
}

} // namespace Cindral::Dungeon::Timelines
