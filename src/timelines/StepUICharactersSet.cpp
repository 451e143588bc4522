#include "timelines/StepUICharactersSet.h"

#include "blackbox/StandInCalls.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUICharactersSet::StepUICharactersSet(std::vector<Entities::INodePlayable*> units) : units(std::move(units))
{
    SetInstant();
}

void StepUICharactersSet::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUICharactersSet " + std::to_string(units.size()));
}

} // namespace Cindral::Dungeon::Timelines
