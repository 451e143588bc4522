#include "timelines/StepUIResourceDataInitialize.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepUIResourceDataInitialize::StepUIResourceDataInitialize(int value) : value(value)
{
    SetInstant();
}

void StepUIResourceDataInitialize::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIResourceDataInitialize " + std::to_string(value));
}

} // namespace Cindral::Dungeon::Timelines
