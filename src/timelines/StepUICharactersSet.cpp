#include "timelines/StepUICharactersSet.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepUICharactersSet::StepUICharactersSet(std::vector<Entities::INodePlayable*> units) : count(units.size())
{
    SetInstant();
}

void StepUICharactersSet::Start()
{
    Blackbox::StandInCalls::Note("StepUICharactersSet " + std::to_string(count));
}

} // namespace Cindral::Dungeon::Timelines
