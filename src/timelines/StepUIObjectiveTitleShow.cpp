#include "timelines/StepUIObjectiveTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveBattle.h"

#include <sstream>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIObjectiveTitleShow::StepUIObjectiveTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective, float duration)
    : objective(std::move(objective)), duration(duration)
{
    SetInstant();
}

void StepUIObjectiveTitleShow::Start()
{
    title = objective ? objective->GetName() : std::string();
    std::ostringstream note;
    note << "StepUIObjectiveTitleShow " << title << ' ' << duration;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
