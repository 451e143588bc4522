/*
 * Sends the same preview to both gauges through ForEachGauge, with no test of whether they are
 * active and no reading of the side's points.
 */
#include "timelines/StepUICognitionPointsPreview.h"

#include "ui/battle/UICognitionGauge.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsPreview::StepUICognitionPointsPreview(Entities::NodePlayer* side, int points)
    : StepUICognitionGauges(side), points(points)
{
}

void StepUICognitionPointsPreview::Start()
{
    ForEachGauge([&](UI::UICognitionGauge& gauge) { gauge.Preview(points); });
}

} // namespace Cindral::Dungeon::Timelines
