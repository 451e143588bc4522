#include "timelines/StepUICognitionPointsPreview.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsPreview::StepUICognitionPointsPreview(Entities::NodePlayer* side, int points) : points(points)
{
    sideName = side && side->GetGameObject() ? side->GetGameObject()->Name() : std::string("none");
    SetInstant();
}

void StepUICognitionPointsPreview::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUICognitionPointsPreview " + sideName + " " + std::to_string(points));
}

} // namespace Cindral::Dungeon::Timelines
