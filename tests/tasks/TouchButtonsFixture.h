#pragma once

// The touch buttons under a mission interface root, so a task that asks whether the validate
// button is shown finds a registered one (tests show and hide that button at once), beside the
// full-screen effect a refused action flashes.

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

namespace TaskTests {

class TouchButtons {
public:
    static constexpr const char* kTemplate = "UI/TestTouchButtons";

    // In the active scene of the running application; a stage that holds the mission's
    // interface keeps its touch buttons (a second registry would drop the interface's screens).
    static void Install()
    {
        auto* app = Brasswick::Engine::Application::Current();
        ASSERT_NE(app, nullptr);
        if (Get()) return;
        ASSERT_NE(app->Scenes().Instantiate(kTemplate), nullptr) << kTemplate;
        ASSERT_NE(Get(), nullptr);
    }
    static Cindral::Dungeon::UI::UIBtnTouch* Get()
    {
        return Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    }
    // Shown at once; hidden at once (the hide of all three buttons).
    static void SetValidateShown(bool shown)
    {
        auto* buttons = Get();
        ASSERT_NE(buttons, nullptr);
        if (shown) buttons->ShowBtnValidate();
        else buttons->Hide();
    }
};

} // namespace TaskTests
