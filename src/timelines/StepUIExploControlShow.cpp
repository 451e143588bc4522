/*
 * Shows the control bar, then gives the canticle button and the initiative gauge values read at
 * the moment the step starts.
 */
#include "timelines/StepUIExploControlShow.h"

#include "helpers/SearchNodePlayerConstraints.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/mission/UIExploCanticle.h"
#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIExploInitiative.h"
#include "ui/mission/UIManager.h"

#include <algorithm>

namespace Cindral::Dungeon::Timelines {

int StepUIExploControlShow::CanticlesLeft()
{
    using Exploration::DungeonManager;
    // Cast to int before subtracting, because unsigned sizes would wrap round instead of going
    // negative.
    const int all = static_cast<int>(DungeonManager::canticles.size());
    // A null canticlesUsed counts as none used.
    const int used = DungeonManager::canticlesUsed ? static_cast<int>(DungeonManager::canticlesUsed->size()) : 0;
    // With 3 canticles and 1 used this gives 2; with 2 and 3 used, -1 becomes 0.
    return std::max(0, all - used);
}

void StepUIExploControlShow::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UIExploControl>(), "UIExploControl")) bar->Show();
    if (auto* canticle = Found(UI::UIManager::GetUI<UI::UIExploCanticle>(), "UIExploCanticle")) {
        canticle->Refresh(CanticlesLeft());
    }
    if (auto* gauge = Found(UI::UIManager::GetUI<UI::UIExploInitiative>(), "UIExploInitiative")) {
        gauge->Refresh(::Cindral::Config::SearchNodePlayerConstraints::GetInitiative());
    }
}

} // namespace Cindral::Dungeon::Timelines
