#include "timelines/StepUIErrorMessageMiddleShow.h"

#include "blackbox/StandInCalls.h"

#include <sstream>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIErrorMessageMiddleShow::StepUIErrorMessageMiddleShow(std::string text, float duration)
    : text(std::move(text)), duration(duration)
{
    SetInstant();
}

void StepUIErrorMessageMiddleShow::Start()
{
    std::ostringstream note;
    note << "StepUIErrorMessageMiddleShow " << duration << " " << text;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
