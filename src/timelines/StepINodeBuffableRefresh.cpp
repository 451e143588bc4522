#include "timelines/StepINodeBuffableRefresh.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRefresh::StepINodeBuffableRefresh(Entities::INodeBuffable* unit) : unit(unit), unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepINodeBuffableRefresh::Start()
{
    Blackbox::StandInCalls::Note("StepINodeBuffableRefresh " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
