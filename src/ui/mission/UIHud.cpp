#include "ui/mission/UIHud.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::UI {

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
    if (!followed || !seenBy) return;
    const glm::vec3 screen = seenBy->WorldToScreenPoint(followed->GetTransform().Position());
    // A rectangle's own placement wins over its transform: anchored at the container's
    // bottom-left corner (UIManager::AddHud), its anchored position is in screen pixels.
    if (auto* rect = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(screen));
    } else {
        GetTransform()->SetPosition(screen);
    }
}

} // namespace Cindral::Dungeon::UI
