/*
 * Turns the optional list of units into the pointer that UICharacters::Enable takes.
 */
#include "timelines/StepUICharactersEnable.h"

#include "ui/battle/UICharacters.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersEnable::Start()
{
    // An empty list is not the same as no list: only the latter passes null.
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacters>(), "UICharacters")) ui->Enable(units ? &*units : nullptr);
}

} // namespace Cindral::Dungeon::Timelines
