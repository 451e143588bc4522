#include "timelines/StepUICharactersRefresh.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodePlayable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepUICharactersRefresh::StepUICharactersRefresh(Entities::INodePlayable* unit) : unit(unit), unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepUICharactersRefresh::Start()
{
    Blackbox::StandInCalls::Note("StepUICharactersRefresh " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
