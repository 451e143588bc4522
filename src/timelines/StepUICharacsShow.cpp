/*
 * Passes the raw unit pointer to the UICharacs panel unchecked, so a null unit reaches Show too.
 */
#include "timelines/StepUICharacsShow.h"

#include "ui/battle/UICharacs.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharacsShow::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacs>(), "UICharacs")) ui->Show(unit);
}

} // namespace Cindral::Dungeon::Timelines
