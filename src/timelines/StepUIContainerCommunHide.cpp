/*
 * Hides the required container first; without it the step returns before touching the second.
 */
#include "timelines/StepUIContainerCommunHide.h"

#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerCommon2.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIContainerCommunHide::Start()
{
    auto* common = Found(UI::UIManager::GetUI<UI::UIContainerCommon>(), "UIContainerCommon");
    if (!common) return;
    common->Hide();
    // Looked up without Found, because this container is optional and its absence is no error.
    if (auto* second = UI::UIManager::GetUI<UI::UIContainerCommon2>()) second->Hide();
}

} // namespace Cindral::Dungeon::Timelines
