/*
 * Ties a menu entry to the button on its own object: Awake subscribes the virtual OnClick and
 * keeps the listener's number, and OnDestroy unsubscribes with that number.
 */
#include "boot/MainMenuButton.h"

#include "boot/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;

Dungeon::UI::UIWindowManager* MainMenuButton::WindowManager()
{
    MainMenu* menu = MainMenu::Instance();
    return menu ? menu->windowManager.Get() : nullptr;
}

void MainMenuButton::Awake()
{
    button = GetGameObject()->GetComponent<Button>();
    if (!button) {
        Log::Error("[" + GetGameObject()->Name() + "] a menu entry without a button does nothing");
        return;
    }
    // The lambda captures this, so the listener must not outlive the component; OnDestroy removes
    // it.
    listener = button->OnClick().AddListener([this] { OnClick(); });
}

void MainMenuButton::OnDestroy()
{
    // Null when Awake found no button, so there is no listener to remove.
    if (Button* own = button.Get()) own->OnClick().RemoveListener(listener);
}

} // namespace Cindral::Boot
