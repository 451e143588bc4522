#include "ui/input/InputInterpreterMouse.h"

#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Mouse.h"

namespace Cindral::Dungeon::UI {

void InputInterpreterMouse::TriggerOnCursorMoving()
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    OnCursorMoving.Invoke(app ? app->Input().GetMouse().Position() : glm::vec2(0.0f));
}

} // namespace Cindral::Dungeon::UI
