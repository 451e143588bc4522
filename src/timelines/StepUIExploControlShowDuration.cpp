/*
 * Starts the bar's timed showing through ShowSequence and doesn't wait for it, so the lane moves
 * on meanwhile.
 */
#include "timelines/StepUIExploControlShowDuration.h"

#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIExploControlShowDuration::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UIExploControl>(), "UIExploControl")) bar->ShowSequence(duration);
}

} // namespace Cindral::Dungeon::Timelines
