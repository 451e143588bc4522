/*
 * Passes the step's units and handlers to the deployment bar, then switches the control bar. Both
 * screens are looked up before either is touched, so if one is absent neither changes.
 */
#include "timelines/StepUIBattleDeployShow.h"

#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

// Inside the initialisers `onSelect`, `onRemove` and `onStart` name the parameters, not the
// members, so each by-value argument is moved into its field.
StepUIBattleDeployShow::StepUIBattleDeployShow(std::vector<Entities::INodePlayable*> units, UnitHandler onSelect,
                                               UnitHandler onRemove, StartHandler onStart, bool forReinforcement,
                                               bool freeDeployment)
    : playables(std::move(units)),
      onSelect(std::move(onSelect)),
      onRemove(std::move(onRemove)),
      onStart(std::move(onStart)),
      forReinforcement(forReinforcement),
      freeCognition(freeDeployment)
{
}

void StepUIBattleDeployShow::Start()
{
    auto* bar = UI::UIManager::GetUI<UI::UIBattleDeploy>();
    auto* control = UI::UIManager::GetUI<UI::UIControl>();
    // Two separate checks, so that each absent screen gets its own Missing call before the step
    // gives up.
    if (!bar) Missing("UIBattleDeploy");
    if (!control) Missing("UIControl");
    if (IsMissing()) return;
    bar->Refresh(playables, onSelect, onRemove, onStart, forReinforcement, freeCognition);
    // False stands for a real deployment, true for a preview.
    control->ShowDeployment(false);
}

} // namespace Cindral::Dungeon::Timelines
