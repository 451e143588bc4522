#include "timelines/StepHUDTacticalPointBarShowCustom.h"

#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepHUDTacticalPointBarShowCustom::StepHUDTacticalPointBarShowCustom(Entities::INode* node, int value)
    : StepNoted("StepHUDTacticalPointBarShowCustom " + Config::NodeName::Of(node) + " " + std::to_string(value)), value(value)
{
}

} // namespace Cindral::Dungeon::Timelines
