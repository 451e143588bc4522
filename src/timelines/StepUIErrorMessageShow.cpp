#include "timelines/StepUIErrorMessageShow.h"

#include "blackbox/StandInCalls.h"

#include <sstream>

namespace Cindral::Dungeon::Timelines {

StepUIErrorMessageShow::StepUIErrorMessageShow(std::string text, float duration) : text(std::move(text)), duration(duration)
{
    SetInstant();
}

void StepUIErrorMessageShow::Start()
{
    std::ostringstream note;
    note << "StepUIErrorMessageShow " << duration << " " << text;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
