/*
 * Picks per gauge between playing the gain and setting the total, by whether the gauge's object is
 * active in the scene.
 */
#include "timelines/StepUICognitionPointsGain.h"

#include "platform/scene/GameObject.h"
#include "ui/battle/UICognitionGauge.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsGain::StepUICognitionPointsGain(Entities::NodePlayer* side, int gain)
    : StepUICognitionGauges(side), gain(gain)
{
}

void StepUICognitionPointsGain::Start()
{
    const int points = CurrentPoints();
    ForEachGauge([&](UI::UICognitionGauge& gauge) {
        // With a gain of 2 and the side now at 5, an active gauge gets Gain(2) and an inactive one
        // SetValue(5).
        if (gauge.GetGameObject()->ActiveInHierarchy()) {
            gauge.Gain(gain);
        } else {
            gauge.SetValue(points);
        }
    });
}

} // namespace Cindral::Dungeon::Timelines
