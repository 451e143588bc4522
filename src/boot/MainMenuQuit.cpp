/*
 * Asks the current application to quit; with no application the click does nothing.
 */
#include "boot/MainMenuQuit.h"

#include "platform/core/Application.h"

namespace Cindral::Boot {

void MainMenuQuit::OnClick()
{
    if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) app->RequestQuit();
}

} // namespace Cindral::Boot
