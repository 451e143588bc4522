#include "timelines/StepHUDINodeDestroyableHealthShow.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

#include <sstream>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthShow::StepHUDINodeDestroyableHealthShow(Entities::INodeDestroyable* unit, float time)
    : unit(unit), unitName(Config::NodeName::Of(unit)), time(time)
{
    if (time > 0.0f) {
        SetWaitTime(time);
    } else {
        SetInstant();
    }
}

void StepHUDINodeDestroyableHealthShow::Start()
{
    std::ostringstream note;
    note << "StepHUDINodeDestroyableHealthShow " << unitName << " " << time;
    Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
