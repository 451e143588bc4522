/*
 * Binds one skill and one piece of equipment to the components on the button's own game object.
 * Initialize is the usual way in: it stores the equipment, then hands the skill to the virtual
 * SetSkill, which updates the face and makes the button pressable. Components are looked up on
 * each call, and a missing one is skipped.
 */
#include "hub/UIBtnSkill.h"

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/mission/UISkillButton.h"

namespace Cindral::Hub::UI {

template <class T>
void UIBtnSkill<T>::Initialize(Dungeon::Data::IEquipment* value, Dungeon::Data::ISkill* shown)
{
    // Equipment goes first because SetSkill is virtual: the override in UIBtnSkillWeapon reads the
    // equipment to fill its frame and would otherwise see the previous item.
    SetEquipment(value);
    SetSkill(shown);
}

template <class T>
void UIBtnSkill<T>::SetEquipment(Dungeon::Data::IEquipment* value)
{
    equipment = dynamic_cast<T*>(value);
}

template <class T>
void UIBtnSkill<T>::SetSkill(Dungeon::Data::ISkill* value)
{
    skill = value ? value->GetHandle() : std::weak_ptr<Dungeon::Data::ISkill* const>();
    if (Dungeon::UI::UISkillButton* face = GetSkillButton()) face->Setup(value);
    // This ends in Enable, so a Disable made before SetSkill is undone; disable the button
    // afterwards.
    UpdateButton();
}

template <class T>
void UIBtnSkill<T>::Empty()
{
    equipment = nullptr;
    skill.reset();
    if (Dungeon::UI::UISkillButton* face = GetSkillButton()) face->Empty();
}

template <class T>
Dungeon::Data::ISkill* UIBtnSkill<T>::GetSkill() const
{
    const auto held = skill.lock();
    // The handle points to a skill pointer, hence the second dereference. The caller gets a plain
    // pointer that keeps nothing alive.
    return held ? *held : nullptr;
}

template <class T>
Brasswick::Engine::Button* UIBtnSkill<T>::GetButton() const
{
    return GetGameObject()->template GetComponent<Brasswick::Engine::Button>();
}

template <class T>
Dungeon::UI::UISkillButton* UIBtnSkill<T>::GetSkillButton() const
{
    return GetGameObject()->template GetComponent<Dungeon::UI::UISkillButton>();
}

template <class T>
void UIBtnSkill<T>::UpdateButton()
{
    Enable();
}

template <class T>
void UIBtnSkill<T>::Enable()
{
    if (Brasswick::Engine::Button* button = GetButton()) button->SetInteractable(true);
}

template <class T>
void UIBtnSkill<T>::Disable()
{
    if (Brasswick::Engine::Button* button = GetButton()) button->SetInteractable(false);
}

template <class T>
void UIBtnSkill<T>::Focus()
{
    if (Dungeon::UI::UISkillButton* face = GetSkillButton()) face->Focus();
}

template <class T>
void UIBtnSkill<T>::Blur()
{
    if (Dungeon::UI::UISkillButton* face = GetSkillButton()) face->Blur();
}

// The member bodies live in this source file, so another T needs its own instantiation line here
// to link.
template class UIBtnSkill<Dungeon::Data::IEquipment>;

} // namespace Cindral::Hub::UI
