/*
 * Fills the UICanticles window with the step's canticles, then shows it.
 */
#include "timelines/StepUICanticleShow.h"

#include "hub/Canticle.h"
#include "ui/battle/UICanticles.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICanticleShow::Start()
{
    auto* ui = Found(UI::UIManager::GetUI<UI::UICanticles>(), "UICanticles");
    if (!ui) return;
    // Set before Show, so the window already holds this step's list when it opens.
    ui->canticles = canticles;
    ui->Show();
}

} // namespace Cindral::Dungeon::Timelines
