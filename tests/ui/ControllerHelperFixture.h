#pragma once

// The controller legend as the game makes it: the configuration scene started (its glyph
// parameters in place, English current), then a legend from its template, two skins or one.
// The device manager starts and ends with no override, the mouse, no legend and none wanted.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/Label.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerHelperSkin.h"
#include "ui/input/ControllerManager.h"
#include "ui/localization/I2LocalizationConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Cindral::Dungeon::UI::Testing {

class ControllerHelperTest : public ::testing::Test {
protected:
    using Type = ControllerManager::CONTROLLER_TYPE;
    using Pad = ControllerManager::GAMEPAD_TYPE;
    using Glyph = ControllerHelper::GLOBAL_ACTION;
    using SKIN = ControllerHelper::SKIN;

    explicit ControllerHelperTest(bool withConfig = true)
    {
        ControllerManager::ResetForTests();
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::SetGamepadTypeOverride(std::nullopt);
        Brasswick::Engine::LocalizationManager::Reset();
        EXPECT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        Boot::I2LocalizationConfig::globalParams.reset();
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        if (withConfig) {
            EXPECT_NE(app.Scenes().LoadScene("Config", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
            app.Tick();
            // The configuration's library turns the log off for release builds' settings; the
            // legend's warnings are checked here.
            Brasswick::Engine::Log::SetEnabled(true);
        }
    }
    ~ControllerHelperTest() override
    {
        app.Shutdown();
        ControllerManager::ResetForTests();
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::SetGamepadTypeOverride(std::nullopt);
        Boot::I2LocalizationConfig::globalParams.reset();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    ControllerHelper* MakeLegend(const char* templatePath = "UI/ControllerHelper")
    {
        std::string error;
        Brasswick::Engine::GameObject* object = app.Scenes().Instantiate(templatePath, nullptr, &error);
        EXPECT_NE(object, nullptr) << error;
        return object ? object->GetComponent<ControllerHelper>() : nullptr;
    }
    static Brasswick::Engine::Label* Line(ControllerHelperSkin& skin, int slot) { return skin.Line(slot); }
    // What a line shows: its text when its object is shown, else nullopt.
    static std::optional<std::string> Shown(const Brasswick::Engine::Label* label)
    {
        if (!label || !label->GetGameObject()->ActiveSelf()) return std::nullopt;
        return label->Text();
    }
    int Warnings(const std::vector<std::string>& pieces = {}) const
    {
        return log.Count(Brasswick::Engine::LogType::Warning, pieces);
    }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
};

} // namespace Cindral::Dungeon::UI::Testing
