#include "timelines/StepHUDLineHide.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepHUDLineHide::StepHUDLineHide(Entities::INode* id) : idName(Config::NodeName::Of(id))
{
    SetInstant();
}

void StepHUDLineHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDLineHide " + idName);
}

} // namespace Cindral::Dungeon::Timelines
