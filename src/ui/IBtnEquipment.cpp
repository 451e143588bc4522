/*
 * Turns a click on a skill button into an event on the action bar of the current control context.
 * The bar is chosen first, then the kind of click: preparable skills raise the prepare event,
 * others the execute event if their checks pass.
 */
#include "ui/IBtnEquipment.h"

#include "data/ActionErrorConfig.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourTask.h"
#include "framework/input/InputManager.h"
#include "helpers/SearchISkillConstraints.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"

namespace Cindral::Dungeon::UI {

void IBtnEquipment::RaiseClick(Data::ISkill* skill, bool interactable)
{
    using Brasswick::Input::InputManager;
    if (!skill || !InputManager::IsInitialized()) return;
    InputInterpreterUINodeControllableAction* bar = nullptr;
    if (InputManager::HasContext<InputContextControlSkill>()) {
        bar = InputManager::Get<InputContextControlSkill, InputInterpreterUINodeControllableAction>();
    } else {
        bar = InputManager::Get<InputContextControlUnit, InputInterpreterUINodeControllableAction>();
    }
    const Data::SkillBehaviourTask* task = skill->GetBehaviourTask();
    if (task && task->IsPreparable()) {
        // Raised even when `interactable` is false; the listener receives the flag and decides.
        bar->OnBtnSkillPrepareClicked.Invoke(skill, interactable);
        return;
    }
    const Data::ISkillInfo* info = skill->GetInfo();
    // `info` is tested before CanExecute is called on it. `interactable` plays no part on this
    // path.
    if (::Cindral::Config::SearchISkillConstraints::Usable(skill) && info &&
        info->CanExecute(false) == Data::ActionErrorConfig::ERROR::NONE) {
        bar->OnBtnSkillExecuteClicked.Invoke(skill, false);
    }
}

} // namespace Cindral::Dungeon::UI
