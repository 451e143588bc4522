#include "ui/mission/UIExploEvent.h"

#include "platform/scene/GameObject.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

void UIExploEvent::GamepadSelectFirstAction()
{
    if (choices.empty()) return;
    if (Brasswick::Engine::GameObject* first = choices.front().Get()) ControllerManager::SetSelectedObject(first);
}

} // namespace Cindral::Dungeon::UI
