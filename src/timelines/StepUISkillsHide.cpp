#include "timelines/StepUISkillsHide.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UIControl.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsHide::Start()
{
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->Hide();
    if (UI::UIControl* control = UI::UIManager::GetUI<UI::UIControl>()) control->Hide();
    if (auto* buffs = UI::UIManager::GetUI<UI::UIBuffInfoContainer>()) buffs->Hide();
}

} // namespace Cindral::Dungeon::Timelines
