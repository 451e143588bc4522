/*
 * Keeps a text from construction and passes it to the call recorder at start, only while recording
 * is on.
 */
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
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(note);
}

} // namespace Cindral::Dungeon::Timelines
