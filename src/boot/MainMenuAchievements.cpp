/*
 * Passes the platform a callback that reports a failure through the menu's information window,
 * whose button closes it again.
 */
#include "boot/MainMenuAchievements.h"

#include "localization/I2LocalizationManager.h"
#include "boot/MainMenu.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Boot {

void MainMenuAchievements::OnClick()
{
    Brasswick::Platform::Platform::Get()->OpenAchievementsWindow([] {
        // Looked up when the callback runs, not captured at the click: the menu may be gone by
        // then, and the message is dropped.
        MainMenu* menu = MainMenu::Instance();
        if (!menu) return;
        const std::string message =
            I2LocalizationManager::Format(Brasswick::Engine::LocalizationManager::Translate(FAILED));
        menu->OpenInfo(Brasswick::Engine::LocalizationManager::Translate(TITLE), message, [] {
            if (auto* manager = WindowManager()) manager->Close();
        });
    });
}

} // namespace Cindral::Boot
