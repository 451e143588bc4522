#include "ui/mission/UIBtn.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Cindral::Dungeon::UI {

void UIBtn::Show()
{
    GetGameObject()->SetActive(true);
}

void UIBtn::SetInteractable(bool value)
{
    if (auto* button = GetGameObject()->GetComponent<Brasswick::Engine::Button>()) button->SetInteractable(value);
}

} // namespace Cindral::Dungeon::UI
