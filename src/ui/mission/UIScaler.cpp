/*
 * Recomputes the element's anchored position on every update from the pointer's distance to the
 * screen centre and a sine of the running time. Nothing accumulates between frames, and an
 * anchored position set elsewhere is overwritten by the next update.
 */
#include "ui/mission/UIScaler.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"

#include <glm/vec2.hpp>

#include <cmath>

namespace Cindral::Dungeon::UI {

void UIScaler::Awake()
{
    rectTransform = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    if (!rectTransform) {
        Brasswick::Engine::Log::Warning("[UIScaler] \"" + GetGameObject()->Name() + "\": no RectTransform to move");
    }
}

void UIScaler::Update()
{
    Brasswick::Engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    // Without an input system the pointer counts as (0, 0), which shifts both axes by +0.5.
    const glm::vec2 pointer = input ? input->GetMouse().Position() : glm::vec2(0.0f);
    const glm::vec2 half(static_cast<float>(Brasswick::Engine::Screen::Width()) * 0.5f,
                         static_cast<float>(Brasswick::Engine::Screen::Height()) * 0.5f);
    const float sway = timeOffsetMax * static_cast<float>(std::sin(Brasswick::Engine::Time::TimeSinceStartup()));
    // On a 1920-wide screen half.x is 960, so a pointer at x 1440 gives -(480 / 960) * 0.5 =
    // -0.25; at the sine's peak the sway adds 2, giving 1.75.
    rect->SetAnchoredPosition(glm::vec2(-((pointer.x - half.x) / half.x) * mouseOffsetMax + sway,
                                        -((pointer.y - half.y) / half.y) * mouseOffsetMax + sway));
}

} // namespace Cindral::Dungeon::UI
