/*
 * Passes the stored unit to UICharacters::UnSelect without checking it; only the row itself is
 * tested for null.
 */
#include "timelines/StepUICharactersUnSelect.h"

#include "ui/battle/UICharacters.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersUnSelect::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacters>(), "UICharacters")) ui->UnSelect(unit);
}

} // namespace Cindral::Dungeon::Timelines
