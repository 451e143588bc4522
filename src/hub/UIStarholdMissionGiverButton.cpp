#include "hub/UIStarholdMissionGiverButton.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowMission.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/Character.h"
#include "ui/UIPanel.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Dungeon::UI::UIPanel;

void UIStarholdMissionGiverButton::Awake()
{
    UIIconButton::Awake();
    selfPanel = GetGameObject()->GetComponent<UIPanel>();
}

void UIStarholdMissionGiverButton::Start()
{
    UIIconButton::Start();
    if (!missionGiver) return;
    if (Brasswick::Engine::Image* image = Icon()) {
        image->SetSpriteByName(missionGiver->portrait);
        image->SetMaterialName(missionGiver->matPortraitLumivell.empty() ? missionGiver->matPortrait
                                                                         : missionGiver->matPortraitLumivell);
    }
    if (selfPanel) {
        OnChangeState.Add({this, &UIStarholdMissionGiverButton::DisablePopupWhenDisabled});
        selfPanel->active = true;
    }
}

void UIStarholdMissionGiverButton::DisablePopupWhenDisabled(STATE)
{
    if (selfPanel) selfPanel->active = true;
}

Brasswick::Engine::Image* UIStarholdMissionGiverButton::Icon()
{
    if (icon.path.empty()) return GetGameObject()->GetComponent<Brasswick::Engine::Image>();
    return icon.AtPath(*this, "UIStarholdMissionGiverButton", "icon");
}

UIPanel* UIStarholdMissionGiverButton::Popup() const
{
    return ChildPath::Find<UIPanel>(*GetGameObject(), newMissionPopup);
}

Brasswick::Engine::GameObject* UIStarholdMissionGiverButton::GamepadButtonToSelect() const
{
    return gamepadButtonToSelect.empty() ? GetGameObject() : ChildPath::FindObject(*GetGameObject(), gamepadButtonToSelect);
}

void UIStarholdMissionGiverButton::Select()
{
    if (Brasswick::Engine::Image* image = Icon()) image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

void UIStarholdMissionGiverButton::OpenNewMissionPopup()
{
    UIPanel* popup = Popup();
    if (!popup) return;
    popup->GetGameObject()->SetActive(true);
    popup->Open(false);
}

void UIStarholdMissionGiverButton::CloseNewMissionPopup()
{
    UIPanel* popup = Popup();
    if (!popup) return;
    popup->Close(true);
    popup->GetGameObject()->SetActive(false);
}

void UIStarholdMissionGiverButton::ShowLumivell()
{
    if (selfPanel) selfPanel->Open(true);
}

void UIStarholdMissionGiverButton::HideLumivell()
{
    if (selfPanel) selfPanel->Close(false);
    if (UIStarholdWindowMission* screen = UIStarhold::GetWindow<UIStarholdWindowMission>()) screen->StopMessage();
}

void UIStarholdMissionGiverButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIIconButton::LoadFields(fields);
    if (fields.Has("missionGiver")) missionGiver = fields.GetAsset<Cindral::UI::Character>("missionGiver");
    gamepadButtonToSelect = fields.GetString("gamepadButtonToSelect", gamepadButtonToSelect);
    newMissionPopup = fields.GetString("newMissionPopup", newMissionPopup);
}

void UIStarholdMissionGiverButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "gamepadButtonToSelect", gamepadButtonToSelect);
    ChildPath::Check<UIPanel>(fields, *GetGameObject(), "newMissionPopup", newMissionPopup, "UIPanel");
}

} // namespace Cindral::Hub
