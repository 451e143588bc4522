#include "timelines/StepUICognitionPointsUpdate.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

void StepUICognitionPointsUpdate::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUICognitionPointsUpdate " +
                                 (side && side->GetGameObject() ? side->GetGameObject()->Name() : std::string("none")));
}

} // namespace Cindral::Dungeon::Timelines
