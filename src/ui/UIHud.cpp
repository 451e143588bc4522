/*
 * Shows or hides a HUD through its object's active flag and, on each late update, moves it to the
 * screen point where its camera sees its target.
 */
#include "ui/UIHud.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Cindral::UI {

void UIHud::Show()
{
    if (GetGameObject()) GetGameObject()->SetActive(true);
}

void UIHud::Hide()
{
    if (GetGameObject()) GetGameObject()->SetActive(false);
}

bool UIHud::IsShown() const
{
    return GetGameObject() && GetGameObject()->ActiveSelf();
}

void UIHud::LateUpdate()
{
    const Brasswick::Engine::GameObject* followed = target.Get();
    const Brasswick::Engine::Camera* seenBy = camera.Get();
    // With the target or the camera gone, the HUD stays at its last position.
    if (!followed || !seenBy) return;
    GetTransform()->SetPosition(seenBy->WorldToScreenPoint(followed->GetTransform().Position()));
}

} // namespace Cindral::UI
