#include "timelines/StepUnitNoted.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepUnitNoted::StepUnitNoted(const std::string& stepClass, Entities::INode* unit)
    : note(stepClass + " " + Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepUnitNoted::Start()
{
    Blackbox::StandInCalls::Note(note);
}

} // namespace Cindral::Dungeon::Timelines
