/*
 * Holds the skill through a weak handle from building to playing, so the step does not keep the
 * handle alive; Start resolves it again before showing the button.
 */
#include "timelines/StepUIBtnTouchUseShow.h"

#include "data/ISkill.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

StepUIBtnTouchUseShow::StepUIBtnTouchUseShow(const Data::ISkill* skill, bool isPreparable) : isPreparable(isPreparable)
{
    // A null skill leaves the handle empty, so GetSkill gives null and Start does nothing.
    if (skill) this->skill = skill->GetHandle();
}

Data::ISkill* StepUIBtnTouchUseShow::GetSkill() const
{
    const auto live = skill.lock();
    // The handle refers to a pointer to the skill, hence the dereference after the lock.
    return live ? *live : nullptr;
}

void StepUIBtnTouchUseShow::Start()
{
    Data::ISkill* live = GetSkill();
    // Tested before the screen lookup, so a skill that is gone ends the step's work without a
    // missing-screen error.
    if (!live) return;
    if (auto* buttons = Found(UI::UIManager::GetUI<UI::UIBtnTouch>(), "UIBtnTouch")) buttons->ShowBtnUse(live, isPreparable);
}

} // namespace Cindral::Dungeon::Timelines
