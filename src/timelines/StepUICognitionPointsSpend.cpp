#include "timelines/StepUICognitionPointsSpend.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsSpend::StepUICognitionPointsSpend(Entities::NodePlayer* side, int amount)
    : side(side), sideName(side && side->GetGameObject() ? side->GetGameObject()->Name() : std::string("none")), amount(amount)
{
    SetInstant();
}

void StepUICognitionPointsSpend::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUICognitionPointsSpend " + sideName + " " + std::to_string(amount));
}

} // namespace Cindral::Dungeon::Timelines
