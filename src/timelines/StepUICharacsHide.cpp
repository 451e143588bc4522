/*
 * Resolves the UICharacs panel when the step starts and hides it; a null lookup skips the call.
 */
#include "timelines/StepUICharacsHide.h"

#include "ui/battle/UICharacs.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharacsHide::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacs>(), "UICharacs")) ui->Hide();
}

} // namespace Cindral::Dungeon::Timelines
