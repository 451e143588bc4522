#include "ui/battle/UIBtnEquipment.h"

#include "data/ActionErrorConfig.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourTask.h"
#include "helpers/SearchISkillConstraints.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

template <class T>
void UIBtnEquipment<T>::Initialize(Data::IEquipment* item, Data::ISkill* bound)
{
    equipment = item ? item->GetHandle() : std::weak_ptr<T* const>();
    skill = bound ? bound->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

template <class T>
Data::ISkill* UIBtnEquipment<T>::GetSkill() const
{
    const auto held = skill.lock();
    return held ? *held : nullptr;
}

template <class T>
bool UIBtnEquipment<T>::HasEquipement() const
{
    return !equipment.expired();
}

template <class T>
void UIBtnEquipment<T>::Trigger()
{
    Data::ISkill* bound = GetSkill();
    if (!bound) return;
    const Data::SkillBehaviourTask* task = bound->GetBehaviourTask();
    if (task && task->IsPreparable()) {
        InputEvents::OnBtnSkillPrepareClicked.Dispatch(bound, interactable);
        return;
    }
    const Data::ISkillInfo* info = bound->GetInfo();
    if (::Cindral::Config::SearchISkillConstraints::Usable(bound) && info &&
        info->CanExecute(false) == Data::ActionErrorConfig::ERROR::NONE) {
        InputEvents::OnBtnSkillExecuteClicked.Dispatch(bound, false);
    }
}

template class UIBtnEquipment<Data::IEquipment>;

} // namespace Cindral::Dungeon::UI
