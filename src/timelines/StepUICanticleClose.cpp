/*
 * Resolves the UICanticles window when the step starts and hides it, or does nothing on null.
 */
#include "timelines/StepUICanticleClose.h"

#include "ui/battle/UICanticles.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICanticleClose::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICanticles>(), "UICanticles")) ui->Hide();
}

} // namespace Cindral::Dungeon::Timelines
