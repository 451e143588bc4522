/*
 * Gives the cognition steps their shared parts: a snapshot of the side's name and points taken at
 * construction, a live reading that falls back on it, and a walk over both gauges.
 */
#include "timelines/StepUICognitionGauges.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/scene/GameObject.h"
#include "ui/battle/UICognitionGaugeBattle.h"
#include "ui/battle/UICognitionGaugeExplo.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

namespace {

// Gives 0 for a null side as well as for a side without data.
int PointsOf(const Entities::NodePlayer* side)
{
    const auto data = side ? side->GetNodePlayerData() : nullptr;
    return data ? data->tacticalPoint : 0;
}

} // namespace

StepUICognitionGauges::StepUICognitionGauges(Entities::NodePlayer* side)
    : side(side), sideName(side && side->GetGameObject() ? side->GetGameObject()->Name() : std::string("none")),
      tacticalPoint(PointsOf(side))
{
}

int StepUICognitionGauges::CurrentPoints() const
{
    const Entities::NodePlayer* live = side.Get();
    // The test is on the data, not the value: queued at 3 and now at 0 gives 0, but a side that is
    // gone gives 3.
    return live && live->GetNodePlayerData() ? PointsOf(live) : tacticalPoint;
}

void StepUICognitionGauges::ForEachGauge(const std::function<void(UI::UICognitionGauge&)>& call)
{
    // Each gauge has its own lookup, so a missing battle gauge does not stop the call on the
    // exploration one.
    if (auto* battle = Found(UI::UIManager::GetUI<UI::UICognitionGaugeBattle>(), "UICognitionGaugeBattle")) call(*battle);
    if (auto* explo = Found(UI::UIManager::GetUI<UI::UICognitionGaugeExplo>(), "UICognitionGaugeExplo")) call(*explo);
}

} // namespace Cindral::Dungeon::Timelines
