/*
 * Forwards pointer events on a slot to two components of the same object, which Awake looks up
 * once: enter and exit drive the green button's selection, and a release invokes the plain
 * button's click event. A part that was not found stays null, and its events end in WarnMissing.
 */
#include "hub/GamepadSelecatableButton.h"

#include "hub/UIButtonGreen.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

#include <string>

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void GamepadSelecatableButton::Awake()
{
    btn = GetGameObject()->GetComponent<Engine::Button>();
    btnGreen = GetGameObject()->GetComponent<Hub::UIButtonGreen>();
}

void GamepadSelecatableButton::OnMouseEnter()
{
    if (btnGreen) {
        btnGreen->Select();
    } else {
        WarnMissing("UIButtonGreen");
    }
}

void GamepadSelecatableButton::OnMouseExit()
{
    if (btnGreen) {
        btnGreen->UnSelect();
    } else {
        WarnMissing("UIButtonGreen");
    }
}

void GamepadSelecatableButton::OnMouseUpAsButton()
{
    if (!btn) {
        WarnMissing("Button");
        return;
    }
    // A button that cannot be pressed is not clicked by a release over its slot either.
    if (!btn->IsInteractable()) return;
    btn->OnClick().Invoke();
}

void GamepadSelecatableButton::WarnMissing(const char* part)
{
    // One flag serves both parts: after a warning about UIButtonGreen, a missing Button is no
    // longer reported.
    if (warned) return;
    warned = true;
    Engine::Log::Warning("GamepadSelecatableButton on '" + GetGameObject()->Name() + "' has no " + part);
}

} // namespace Cindral::Dungeon::UI
