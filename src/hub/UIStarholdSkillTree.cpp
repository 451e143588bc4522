#include "hub/UIStarholdSkillTree.h"

#include "hub/UIStarholdSkillTreePopup.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdSkillTree::SetOnDialogCancel(std::function<void()> action)
{
    if (UIStarholdSkillTreePopup* popup = Popup()) popup->OnCancel = std::move(action);
}

Dungeon::UI::UIPanel* UIStarholdSkillTree::PopupPanel() const
{
    return ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), skillTreePopupPanel);
}

UIStarholdSkillTreePopup* UIStarholdSkillTree::Popup() const
{
    return ChildPath::Find<UIStarholdSkillTreePopup>(*GetGameObject(), skillTreePopup);
}

void UIStarholdSkillTree::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIPanel::LoadFields(fields);
    skillTreePopupPanel = fields.GetString("skillTreePopupPanel", skillTreePopupPanel);
    skillTreePopup = fields.GetString("skillTreePopup", skillTreePopup);
}

void UIStarholdSkillTree::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIPanel::CheckFieldPaths(fields);
    const auto& owner = *GetGameObject();
    ChildPath::Check<Dungeon::UI::UIPanel>(fields, owner, "skillTreePopupPanel", skillTreePopupPanel, "UIPanel");
    ChildPath::Check<UIStarholdSkillTreePopup>(fields, owner, "skillTreePopup", skillTreePopup, "UIStarholdSkillTreePopup");
}

} // namespace Cindral::Hub
