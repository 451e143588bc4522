/*
 * Start shows UIContainerCommon first, and returns before the second container when the first is
 * missing.
 */
#include "timelines/StepUIContainerCommunShow.h"

#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerCommon2.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIContainerCommunShow::Start()
{
    auto* common = Found(UI::UIManager::GetUI<UI::UIContainerCommon>(), "UIContainerCommon");
    if (!common) return;
    common->Show();
    // Bypasses Found, so a screen without the second container goes unreported.
    if (auto* second = UI::UIManager::GetUI<UI::UIContainerCommon2>()) second->Show();
}

} // namespace Cindral::Dungeon::Timelines
