/*
 * Binds one unit and one skill to a button, then shows whether the skill can be used and reports
 * hover and clicks. Initialize binds first and draws afterwards; SetSkill alone redraws nothing,
 * so UpdateButton and UpdateIcon have to follow it. The pointer handlers read the skill through
 * GetSkill and do nothing once it is gone. A click relies on the interactable state that
 * UpdateButton last set.
 */
#include "ui/battle/UIBtnSkill.h"

#include "ui/UIExtensions.h"

#include "data/ActionErrorConfig.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourTask.h"
#include "entities/ColorConstant.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchISkillConstraints.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIBtnSkill::UIBtnSkill() = default;
UIBtnSkill::~UIBtnSkill() = default;

void UIBtnSkill::LoadFields(const FieldReader& fields)
{
    imgIcon = fields.GetString("imgIcon", imgIcon);
    button = fields.GetString("button", button);
}

void UIBtnSkill::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "imgIcon", imgIcon, "image");
    ChildPath::Check<Selectable>(fields, owner, "button", button, "UI button");
}

Image* UIBtnSkill::GetImgIcon() const { return ChildPath::Find<Image>(*GetGameObject(), imgIcon); }

Selectable* UIBtnSkill::GetButton() const
{
    return button.empty() ? GetGameObject()->GetComponent<Selectable>() : ChildPath::Find<Selectable>(*GetGameObject(), button);
}

void UIBtnSkill::Initialize(Entities::INodeSkillable* unit, Data::ISkill* value)
{
    nodeSkillable = unit;
    // The raw interface pointer cannot tell when the unit is destroyed, so the unit is also
    // tracked as a Component. One that is not a Component casts to null, and GetNodeSkillable then
    // returns null.
    nodeSkillableObject = dynamic_cast<Component*>(unit);
    SetSkill(value);
    Configure();
    UpdateButton();
    UpdateIcon();
}

void UIBtnSkill::SetSkill(Data::ISkill* value)
{
    skill = value ? value->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

Data::ISkill* UIBtnSkill::GetSkill() const
{
    // The handle is a shared pointer to the skill's address: once it has expired, lock yields
    // nothing and the stored address is not read.
    const auto held = skill.lock();
    return held ? *held : nullptr;
}

Entities::INodeSkillable* UIBtnSkill::GetNodeSkillable() const
{
    return nodeSkillableObject ? nodeSkillable : nullptr;
}

namespace {

bool Usable(Data::ISkill* skill)
{
    return skill && ::Cindral::Config::SearchISkillConstraints::Usable(skill);
}

} // namespace

void UIBtnSkill::UpdateButton()
{
    Selectable* selectable = GetButton();
    if (!selectable) return;
    Data::ISkill* bound = GetSkill();
    if (!Usable(bound)) {
        selectable->SetInteractable(false);
        return;
    }
    const Data::ISkillInfo* info = bound->GetInfo();
    // Usable alone is not enough: without an info, or with any error from CanExecute, the button
    // stays unpressable.
    selectable->SetInteractable(info && info->CanExecute(false) == Data::ActionErrorConfig::ERROR::NONE);
}

void UIBtnSkill::UpdateIcon()
{
    Data::ISkill* bound = GetSkill();
    const auto icons = bound ? bound->Get<Data::SkillBehaviourIcons>() : nullptr;
    Image* picture = GetImgIcon();
    if (!icons || !picture) return;
    UIExtensions::ShowSkillIcon(*picture, icons.get());
    const auto mainBar = bound->Get<Data::SkillBehaviourMainBar>();
    // Usable alone decides the colour. A usable skill that CanExecute refuses still gets its
    // main-bar colour, if it has one, while its button is not interactable.
    if (!Usable(bound)) picture->SetColor(Entities::ColorConstant::disableSkill);
    else if (mainBar) picture->SetColor(mainBar->GetUseColor());
}

void UIBtnSkill::OnPointerEnter(PointerEventData&)
{
    if (Data::ISkill* bound = GetSkill()) InputEvents::OnBtnSkillPointerEnter.Dispatch(bound);
}

void UIBtnSkill::OnPointerExit(PointerEventData&)
{
    if (Data::ISkill* bound = GetSkill()) InputEvents::OnBtnSkillPointerExit.Dispatch(bound);
}

void UIBtnSkill::OnPointerClick(PointerEventData&)
{
    Data::ISkill* bound = GetSkill();
    const Selectable* selectable = GetButton();
    if (!bound || !selectable || !selectable->Interactable()) return;
    const Data::SkillBehaviourTask* task = bound->GetBehaviourTask();
    // A task that is missing or not preparable makes the click end without an event.
    if (task && task->IsPreparable()) InputEvents::OnBtnSkillPrepareClicked.Dispatch(bound, true);
}

} // namespace Cindral::Dungeon::UI
