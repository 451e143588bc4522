/*
 * Picks per gauge between playing the spend and setting the total, by whether the gauge's object
 * is active in the scene.
 */
#include "timelines/StepUICognitionPointsSpend.h"

#include "platform/scene/GameObject.h"
#include "ui/battle/UICognitionGauge.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsSpend::StepUICognitionPointsSpend(Entities::NodePlayer* side, int amount)
    : StepUICognitionGauges(side), amount(amount)
{
}

void StepUICognitionPointsSpend::Start()
{
    const int points = CurrentPoints();
    ForEachGauge([&](UI::UICognitionGauge& gauge) {
        // With 2 spent and the side now at 3, an active gauge gets Spend(2) and an inactive one
        // SetValue(3).
        if (gauge.GetGameObject()->ActiveInHierarchy()) {
            gauge.Spend(amount);
        } else {
            gauge.SetValue(points);
        }
    });
}

} // namespace Cindral::Dungeon::Timelines
