#include "timelines/StepINodeBuffableAdd.h"

#include "blackbox/StandInCalls.h"
#include "data/Buff.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableAdd::StepINodeBuffableAdd(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff)
    : buff(std::move(buff)), unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepINodeBuffableAdd::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepINodeBuffableAdd " + unitName + " " + (buff ? buff->name : "(none)"));
}

} // namespace Cindral::Dungeon::Timelines
