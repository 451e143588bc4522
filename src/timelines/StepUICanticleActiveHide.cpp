/*
 * Hands the step's canticle to the UICanticleActive found at start; a null lookup leaves the
 * column untouched.
 */
#include "timelines/StepUICanticleActiveHide.h"

#include "ui/battle/UICanticleActive.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICanticleActiveHide::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICanticleActive>(), "UICanticleActive")) ui->RemoveCanticle(canticle);
}

} // namespace Cindral::Dungeon::Timelines
