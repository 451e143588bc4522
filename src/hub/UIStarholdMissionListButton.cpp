#include "hub/UIStarholdMissionListButton.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {

void UIStarholdMissionListButton::OnPressGamepad()
{
    TriggerPress();
    Brasswick::Engine::GameObject* focus =
        gamepadButton.empty() ? GetGameObject() : Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), gamepadButton);
    Dungeon::UI::ControllerManager::SetSelectedObject(focus);
    SetState(STATE::HIGHLIGHT);
}

void UIStarholdMissionListButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIFullButton::LoadFields(fields);
    gamepadButton = fields.GetString("gamepadButton", gamepadButton);
}

void UIStarholdMissionListButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIFullButton::CheckFieldPaths(fields);
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "gamepadButton", gamepadButton);
}

} // namespace Cindral::Hub
