/*
 * Adds a weapon frame and static hover events to the skill button. SetSkill runs the base version
 * and then passes equipment, spirit and skill to the frame, while the pointer handlers announce
 * hovers to listeners shared by all such buttons.
 */
#include "hub/UIBtnSkillWeapon.h"

#include "data/EquipmentBehaviourVessant.h"
#include "hub/UIStarhold.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/battle/UIWeapon.h"

namespace Cindral::Hub::UI {

Dungeon::UI::UIWeapon* UIBtnSkillWeapon::UiWeapon() const
{
    if (uiWeapon.empty()) return GetGameObject()->GetComponentInParent<Dungeon::UI::UIWeapon>(true);
    return Brasswick::Engine::ChildPath::Find<Dungeon::UI::UIWeapon>(*GetGameObject(), uiWeapon);
}

void UIBtnSkillWeapon::SetSkill(Dungeon::Data::ISkill* value)
{
    // The base call comes first, so the stored skill and the face are updated even when there is
    // no equipment, spirit or frame to go on with.
    UIBtnSkill::SetSkill(value);
    if (!equipment) return;
    const auto spirit = equipment->Get<Dungeon::Data::EquipmentBehaviourVessant>();
    Dungeon::UI::UIWeapon* frame = UiWeapon();
    if (spirit && frame) frame->SetVessantWeapon(equipment, spirit.get(), value);
}

void UIBtnSkillWeapon::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (UIStarhold::IsLocked()) return;
    // A skill that is gone reads as null and raises no OnHover, yet the exit is still announced,
    // so listeners must accept an OnHoverExit without a hover before it.
    if (Dungeon::Data::ISkill* shown = GetSkill()) OnHover.Invoke(shown);
}

void UIBtnSkillWeapon::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (UIStarhold::IsLocked()) return;
    OnHoverExit.Invoke();
}

void UIBtnSkillWeapon::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    uiWeapon = fields.GetString("uiWeapon", uiWeapon);
}

} // namespace Cindral::Hub::UI
