/*
 * Start looks the UICanticleActive up and passes it the canticle; when the lookup gives null,
 * nothing is added.
 */
#include "timelines/StepUICanticleActiveShow.h"

#include "ui/battle/UICanticleActive.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICanticleActiveShow::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UICanticleActive>(), "UICanticleActive")) ui->AddCanticle(canticle);
}

} // namespace Cindral::Dungeon::Timelines
