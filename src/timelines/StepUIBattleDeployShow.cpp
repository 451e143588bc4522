#include "timelines/StepUIBattleDeployShow.h"

#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIBattleDeployShow::StepUIBattleDeployShow(std::vector<Entities::INodePlayable*> units, UnitHandler onSelect,
                                               UnitHandler onRemove, StartHandler onStart, bool forReinforcement,
                                               bool freeDeployment)
    : units(std::move(units)),
      onSelect(std::move(onSelect)),
      onRemove(std::move(onRemove)),
      onStart(std::move(onStart)),
      forReinforcement(forReinforcement),
      freeDeployment(freeDeployment)
{
    SetInstant();
}

void StepUIBattleDeployShow::Start()
{
    auto* bar = UI::UIManager::GetUI<UI::UIBattleDeploy>();
    if (bar) bar->Refresh(units, onSelect, onRemove, onStart, forReinforcement, freeDeployment);
    // The control bar lifts and shows the deployment bar under it, for a real deployment.
    if (auto* control = UI::UIManager::GetUI<UI::UIControl>()) {
        control->ShowDeployment(false);
    } else if (bar) {
        bar->Show(false);
    }
}

} // namespace Cindral::Dungeon::Timelines
