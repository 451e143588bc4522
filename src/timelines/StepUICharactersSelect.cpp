#include "timelines/StepUICharactersSelect.h"

#include "entities/INodePlayable.h"

namespace Cindral::Dungeon::Timelines {

StepUICharactersSelect::StepUICharactersSelect(Entities::INodePlayable* unit) : StepUnitNoted("StepUICharactersSelect", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
