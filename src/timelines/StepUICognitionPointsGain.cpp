#include "timelines/StepUICognitionPointsGain.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsGain::StepUICognitionPointsGain(Entities::NodePlayer* side, int gain)
    : side(side), sideName(side && side->GetGameObject() ? side->GetGameObject()->Name() : std::string("none")), gain(gain)
{
    SetInstant();
}

void StepUICognitionPointsGain::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUICognitionPointsGain " + sideName + " " + std::to_string(gain));
}

} // namespace Cindral::Dungeon::Timelines
