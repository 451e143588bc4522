#include "timelines/StepUICharactersRefresh.h"

#include "entities/INodePlayable.h"

namespace Cindral::Dungeon::Timelines {

StepUICharactersRefresh::StepUICharactersRefresh(Entities::INodePlayable* unit) : StepUnitNoted("StepUICharactersRefresh", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
