/*
 * Polls the keyboard each update and, when F7 is released, toggles the object's direct children.
 */
#include "hub/UIWatermark.h"

#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIWatermark::Update()
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (app && app->Input().GetKeyboard().GetKeyUp(Brasswick::Engine::KeyCode::F7)) Flip();
}

void UIWatermark::Flip()
{
    Brasswick::Engine::GameObject* owner = GetGameObject();
    for (std::size_t i = 0; i < owner->ChildCount(); ++i) {
        Brasswick::Engine::GameObject* child = owner->GetChild(i);
        // Each child is inverted on its own, so a mixed set stays mixed: shown and hidden become
        // hidden and shown.
        child->SetActive(!child->ActiveSelf());
    }
}

} // namespace Cindral::Hub
