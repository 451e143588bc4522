#include "ui/hud/HUDTacticalPointBar.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDTacticalPointBar::Show(int value)
{
    count = value;
    Brasswick::Engine::GameObject* object = GetGameObject();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        if (Brasswick::Engine::GameObject* pip = object->GetChild(i)) pip->SetActive(static_cast<int>(i) < count);
    }
    object->SetActive(true);
}

void HUDTacticalPointBar::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
