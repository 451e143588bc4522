/*
 * Turns the optional list of units into the pointer that UICharacters::Disable takes.
 */
#include "timelines/StepUICharactersDisable.h"

#include "ui/battle/UICharacters.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersDisable::Start()
{
    // Null means no list was given; an empty list still goes as a non-null pointer.
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICharacters>(), "UICharacters")) ui->Disable(units ? &*units : nullptr);
}

} // namespace Cindral::Dungeon::Timelines
