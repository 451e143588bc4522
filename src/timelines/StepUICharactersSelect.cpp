/*
 * Start passes the unit to UICharacters::Select, with no null check on the unit; a missing row
 * skips the call.
 */
#include "timelines/StepUICharactersSelect.h"

#include "ui/battle/UICharacters.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersSelect::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacters>(), "UICharacters")) ui->Select(unit);
}

} // namespace Cindral::Dungeon::Timelines
