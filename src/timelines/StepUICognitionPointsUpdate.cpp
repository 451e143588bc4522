#include "timelines/StepUICognitionPointsUpdate.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsUpdate::StepUICognitionPointsUpdate(Entities::NodePlayer* side)
    : sideName(side && side->GetGameObject() ? side->GetGameObject()->Name() : std::string("none"))
{
    if (side && side->GetNodePlayerData()) tacticalPoint = side->GetNodePlayerData()->tacticalPoint;
    SetInstant();
}

void StepUICognitionPointsUpdate::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUICognitionPointsUpdate " + sideName);
}

} // namespace Cindral::Dungeon::Timelines
