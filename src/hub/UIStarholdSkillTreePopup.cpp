#include "hub/UIStarholdSkillTreePopup.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "hub/UIStarhold.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/UIPanel.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineUnlock.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Unlock = Contexts::GameContextStarholdCohortCustomizeDisciplineUnlock;

void UIStarholdSkillTreePopup::Open()
{
    if (GameContextSystem::Instance()) GameContextSystem::AddLayer(Unlock::Instance(), GameContextSystem::INDEX::MAIN);
    Brasswick::Utils::TimeManager::Delay(1, [] { Dungeon::UI::ControllerManager::AutoSelectObject(); });
}

void UIStarholdSkillTreePopup::Close()
{
    if (GameContextSystem::Instance()) GameContextSystem::RemoveLayer(Unlock::Instance(), true);
}

void UIStarholdSkillTreePopup::OnClickBtnCancel()
{
    if (UIStarhold::IsLocked()) return;
    if (Dungeon::UI::UIPanel* panel = Panel()) panel->Close();
    Close();
    if (OnCancel) OnCancel();
}

Dungeon::UI::UIPanel* UIStarholdSkillTreePopup::Panel() const
{
    if (skillTreePopupPanel.empty()) return GetGameObject()->GetComponent<Dungeon::UI::UIPanel>();
    return ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), skillTreePopupPanel);
}

void UIStarholdSkillTreePopup::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    skillTreePopupPanel = fields.GetString("skillTreePopupPanel", skillTreePopupPanel);
}

void UIStarholdSkillTreePopup::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Dungeon::UI::UIPanel>(fields, *GetGameObject(), "skillTreePopupPanel", skillTreePopupPanel, "UIPanel");
}

} // namespace Cindral::Hub
