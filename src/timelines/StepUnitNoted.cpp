/*
 * Joins the step class, a space and the unit's name into the text StepNoted receives.
 */
#include "timelines/StepUnitNoted.h"

#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepUnitNoted::StepUnitNoted(const std::string& stepClass, Entities::INode* unit)
    : StepNoted(stepClass + " " + Config::NodeName::Of(unit))
{
}

} // namespace Cindral::Dungeon::Timelines
