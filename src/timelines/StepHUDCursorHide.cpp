#include "timelines/StepHUDCursorHide.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

void StepHUDCursorHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDCursorHide " + std::to_string(index));
}

} // namespace Cindral::Dungeon::Timelines
