/*
 * Moves its object a little the opposite way from the mouse in each update.
 */
#include "ui/UIParallax.h"

#include "platform/input/InputSystem.h"
#include "platform/input/Mouse.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Screen.h"

#include <glm/common.hpp>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIParallax::Update()
{
    const InputSystem* input = InputSystem::Current();
    if (!input) return;
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // The clamp bounds the drift: on a 1920 by 1080 screen it stays within 0.96 across and 0.54 up
    // or down.
    const glm::vec2 mouse = glm::clamp(input->GetMouse().Position(), glm::vec2(0.0f), screen);
    const glm::vec2 offset = (mouse - screen * 0.5f) * kFactor;
    // Overwrites the local position, z included, so a placement set elsewhere does not last.
    GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(offset, 0.0f));
}

} // namespace Cindral::Dungeon::UI
