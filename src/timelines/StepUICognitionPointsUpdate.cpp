#include "timelines/StepUICognitionPointsUpdate.h"

#include "ui/battle/UICognitionGauge.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsUpdate::StepUICognitionPointsUpdate(Entities::NodePlayer* side) : StepUICognitionGauges(side) {}

void StepUICognitionPointsUpdate::Start()
{
    const int points = CurrentPoints();
    ForEachGauge([&](UI::UICognitionGauge& gauge) { gauge.SetValue(points); });
}

} // namespace Cindral::Dungeon::Timelines
