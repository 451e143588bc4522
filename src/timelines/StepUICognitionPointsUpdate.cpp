#include "timelines/StepUICognitionPointsUpdate.h"

#include "ui/battle/UICognitionGauge.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsUpdate::StepUICognitionPointsUpdate(Entities::NodePlayer* side) : StepUICognitionGauges(side) {}

void StepUICognitionPointsUpdate::Start()
{
    // The points read when queued: the update stands in the lane where the state was that.
    const int points = GetTacticalPoint();
    ForEachGauge([&](UI::UICognitionGauge& gauge) { gauge.SetValue(points); });
}

} // namespace Cindral::Dungeon::Timelines
