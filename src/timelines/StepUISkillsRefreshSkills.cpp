#include "timelines/StepUISkillsRefreshSkills.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsRefreshSkills::Start()
{
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->RefreshSkills();
}

} // namespace Cindral::Dungeon::Timelines
