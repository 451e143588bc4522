/*
 * Looks the Vessant background up when the step starts and shows it; without it nothing is called.
 */
#include "timelines/StepUIVessantShow.h"

#include "ui/battle/UIBgVessant.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIVessantShow::Start()
{
    if (auto* background = Found(UI::UIManager::GetUI<UI::UIBgVessant>(), "UIBgVessant")) background->Show();
}

} // namespace Cindral::Dungeon::Timelines
