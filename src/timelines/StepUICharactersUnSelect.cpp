#include "timelines/StepUICharactersUnSelect.h"

#include "entities/INodePlayable.h"

namespace Cindral::Dungeon::Timelines {

StepUICharactersUnSelect::StepUICharactersUnSelect(Entities::INodePlayable* unit) : StepUnitNoted("StepUICharactersUnSelect", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
