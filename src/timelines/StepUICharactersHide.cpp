/*
 * Looks the UICharacters row up as the step starts and hides it; null skips the call.
 */
#include "timelines/StepUICharactersHide.h"

#include "ui/battle/UICharacters.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersHide::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacters>(), "UICharacters")) ui->Hide();
}

} // namespace Cindral::Dungeon::Timelines
