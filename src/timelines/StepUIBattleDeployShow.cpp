#include "timelines/StepUIBattleDeployShow.h"

#include "blackbox/StandInCalls.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIManager.h"

#include <string>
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
    std::string note = "StepUIBattleDeployShow " + std::to_string(units.size());
    if (forReinforcement) note += " reinforcement";
    if (freeDeployment) note += " free";
    Blackbox::StandInCalls::Note(note);
    if (auto* bar = UI::UIManager::GetUI<UI::UIBattleDeploy>()) {
        bar->Refresh(units, onSelect, onRemove, onStart, forReinforcement, freeDeployment);
    }
}

} // namespace Cindral::Dungeon::Timelines
