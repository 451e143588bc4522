#include "timelines/StepINodeBuffableBuffListShow.h"

#include "entities/INodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableBuffListShow::StepINodeBuffableBuffListShow(Entities::INodeBuffable* node) : StepUnitNoted("StepINodeBuffableBuffListShow", node) {}

} // namespace Cindral::Dungeon::Timelines
