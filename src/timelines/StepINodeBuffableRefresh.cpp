#include "timelines/StepINodeBuffableRefresh.h"

#include "entities/INodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRefresh::StepINodeBuffableRefresh(Entities::INodeBuffable* unit) : StepUnitNoted("StepINodeBuffableRefresh", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
