#include "ui/mission/UIExploEvent.h"

#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

void UIExploEvent::GamepadSelectFirstAction()
{
    if (choices.empty()) return;
    if (Brasswick::Engine::GameObject* first = choices.front().Get()) ControllerManager::SetSelectedObject(first);
}

void UIExploEvent::Awake() { ::Cindral::UI::UIManager::RegisterUI(this); }

void UIExploEvent::OnDestroy() { ::Cindral::UI::UIManager::UnregisterUI(this); }

} // namespace Cindral::Dungeon::UI
