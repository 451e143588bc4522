#include "timelines/StepNoted.h"

#include "blackbox/StandInCalls.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepNoted::StepNoted(std::string note) : note(std::move(note))
{
    SetInstant();
}

void StepNoted::Start()
{
    Blackbox::StandInCalls::Note(note);
}

} // namespace Cindral::Dungeon::Timelines
