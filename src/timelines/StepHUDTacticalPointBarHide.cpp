#include "timelines/StepHUDTacticalPointBarHide.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTacticalPointBarHide::StepHUDTacticalPointBarHide(Entities::INode* node) : StepUnitNoted("StepHUDTacticalPointBarHide", node) {}

} // namespace Cindral::Dungeon::Timelines
