/*
 * Finds the awakening gauge in two stages, first the container and then its gauge, with Found
 * checking each.
 */
#include "timelines/StepUIDungeonAwakeGauge.h"

#include "ui/battle/UIAwakeLevel.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

UI::UIAwakeLevel* StepUIDungeonAwakeGauge::Gauge()
{
    auto* common = Found(UI::UIManager::GetUI<UI::UIContainerCommon>(), "UIContainerCommon");
    // Stops before the next line reads through a null container.
    if (!common) return nullptr;
    return Found(common->AwakeLevel(), "UIAwakeLevel at UIContainerCommon's awakeLevel");
}

} // namespace Cindral::Dungeon::Timelines
