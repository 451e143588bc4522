#include "timelines/StepINodeBuffableRemoveAll.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRemoveAll::StepINodeBuffableRemoveAll(Entities::INodeBuffable* unit)
    : unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepINodeBuffableRemoveAll::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepINodeBuffableRemoveAll " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
