/*
 * Lends UICharacters the address of the step's own vector, not a copy, so that pointer is valid
 * only while the step lives.
 */
#include "timelines/StepUICharactersSet.h"

#include "ui/battle/UICharacters.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersSet::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacters>(), "UICharacters")) ui->SetCharacters(&units);
}

} // namespace Cindral::Dungeon::Timelines
