/*
 * Runs a real Application with one scene to check how texts take in plurals, global parameters and
 * gamepad glyphs. StartConfig adds the configuration component, whose start fills the shared
 * globalParams list; translations made after that replace the names inside {[...]} markers.
 * Language, parameter list, gamepad override and controller type are static state that outlives a
 * test, so the fixture resets them around each one. A glyph follows the gamepad type at the moment
 * it is asked for, while a text keeps its string until it is localized again.
 */
#include "localization/I2LocGlobalParam.h"
#include "ui/localization/I2LocalizationConfig.h"
#include "ui/localization/I2LocalizationControllerReLocalize.h"
#include "localization/I2LocalizationManager.h"
#include "entities/ColorConstant.h"
#include "framework/Utils/ColorExtensions.h"
#include "platform/core/Application.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/util/DateTime.h"
#include "support/LocaleVariables.h"
#include "support/LogCapture.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Cindral::Boot {
namespace {

using namespace Brasswick::Engine;
using Dungeon::UI::ControllerManager;
using GAMEPAD_TYPE = ControllerManager::GAMEPAD_TYPE;
using GLOBAL_ACTION = I2LocalizationConfig::GLOBAL_ACTION;

// A scene of the running game, English current, no configuration started yet and no gamepad
// model reported.
class I2LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalizationManager::Reset();
        // A fatal failure here leaves scene null; gtest then skips the test body but still runs
        // TearDown, which does not use scene.
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
        // The list is left unset, not merely empty, so Param and the loops over it may only run
        // after StartConfig.
        I2LocalizationConfig::globalParams.reset();
        ControllerManager::SetGamepadTypeOverride(std::nullopt);
        scene = app.Scenes().CreateScene("Test");
    }
    void TearDown() override
    {
        ControllerManager::SetGamepadTypeOverride(std::nullopt);
        // The application is still alive here, because fixture members are destroyed after
        // TearDown. A handler still registered may therefore answer this change, and it finds the
        // override cleared and the parameters still set.
        ControllerManager::SetControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        I2LocalizationConfig::globalParams.reset();
        LocalizationManager::Reset();
    }

    I2LocalizationConfig* StartConfig()
    {
        auto* config = scene->CreateGameObject("I2LocalizationConfig")->AddComponent<I2LocalizationConfig>();
        // The tick lets the new component start. Callers dereference globalParams straight
        // afterwards, so it must not be left out.
        app.Tick();
        return config;
    }
    LocalizedText* MakeText(const char* term)
    {
        auto* text = scene->CreateGameObject(term)->AddComponent<LocalizedText>();
        // Setting the term is enough to read the text at once, without a tick.
        text->SetTerm(term);
        return text;
    }
    // Searches the list in order and returns the value of the first entry with this name. An
    // unknown name records a failure and returns an empty string, so the test carries on; ASSERT
    // macros cannot be used in a function that returns a value.
    static std::string Param(std::string_view name)
    {
        for (const auto& [key, param] : *I2LocalizationConfig::globalParams) {
            if (key == name) return param->GetValue();
        }
        ADD_FAILURE() << "no parameter " << name;
        return {};
    }
    // Built from the current language's translation in square brackets, which in English gives
    // "[Esc]".
    static std::string Escape() { return "[" + LocalizationManager::Translate("DlcSchismar/Keyboard_Escape") + "]"; }

    // Members are built in this order and destroyed in reverse, so the application goes down while
    // the log capture and the locale are still in place.
    LocaleVariables locale{"C", nullptr, nullptr};
    LogCapture log;
    Application app{CINDRAL_SOURCE_CONTENT_DIR};
    Scene* scene = nullptr;
};

TEST_F(I2LocalizationTest, FormatFillsParametersThenArgumentsThenPicksThePlural)
{
    // Needed for the G_COLOR_WHITE row, which reads a registered parameter.
    StartConfig();
    struct Case {
        const char* what;
        std::string text;
        std::vector<FormatArgument> args;
        std::string expected;
    };
    // Placeholders count from 0, so {1} with a single argument has nothing to read and the whole
    // result is empty, as with the unclosed brace. The plural is picked after filling: 3 gives "3
    // units", while 1 as number or text gives "1 unit". An unknown {[...]} name stays in the
    // string, where its braces spoil the format, so even the valid {0} beside it is lost.
    const Case cases[] = {
        {"no arguments: no plural rule", "[i2p_One]a[i2p_Plural]b", {}, "[i2p_One]a[i2p_Plural]b"},
        {"a placeholder without argument", "{1}", {FormatArgument(1)}, ""},
        {"a malformed format", "{0", {FormatArgument(1)}, ""},
        {"plural of the formatted text", "[i2p_One]{0} unit[i2p_Plural]{0} units", {FormatArgument(3)}, "3 units"},
        {"plural of one", "[i2p_One]{0} unit[i2p_Plural]{0} units", {FormatArgument(1)}, "1 unit"},
        {"a text argument picks too", "[i2p_One]{0} unit[i2p_Plural]{0} units", {FormatArgument("1")}, "1 unit"},
        {"a date", "{0:yyyy-M-d-HH-mm}", {FormatArgument(DateTime(2024, 3, 7, 9, 5))}, "2024-3-7-09-05"},
        {"global parameters before the arguments", "<color=#{[G_COLOR_WHITE]}>{0}</color>", {FormatArgument(2)},
         "<color=#FFFFFFFF>2</color>"},
        {"an unknown parameter is no format", "{[G_NOT_A_PARAMETER]} {0}", {FormatArgument(2)}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(I2LocalizationManager::Format(c.text, c.args), c.expected) << c.what;
    }
}

TEST_F(I2LocalizationTest, TranslateAndFormatGivesNothingForAnUnknownTerm)
{
    EXPECT_EQ(I2LocalizationManager::TranslateAndFormat("Units/Count", {3}), "3 units");
    EXPECT_EQ(I2LocalizationManager::TranslateAndFormat("Units/Count", {1}), "1 unit");
    // A missing term gives an empty string, neither the term's name nor the bare argument.
    EXPECT_EQ(I2LocalizationManager::TranslateAndFormat("Units/NoSuchTerm", {3}), "");
    EXPECT_EQ(I2LocalizationManager::TranslateAndFormat("Units/NoSuchTerm"), "");
}

TEST_F(I2LocalizationTest, StartRegistersTheFixedParametersThenTheGlyphsAndTranslatesEveryTextAgain)
{
    // Created before the configuration, so its marker stays as written. Nothing below touches this
    // text again: only the start can change it.
    LocalizedText* hint = MakeText("Boot/SkipHint");
    EXPECT_EQ(hint->Text(), "Press {[G_SKIP_INTRODUCTION]} to skip");
    EXPECT_EQ(I2LocalizationConfig::GetGlobalActionTranslation(GLOBAL_ACTION::G_CANCEL), "G_CANCEL")
        << "before any start, the member's name";

    StartConfig();

    ASSERT_TRUE(I2LocalizationConfig::globalParams);
    // Compared in order: 8 fixed values (six colours, two numbers), then 26 glyphs. Adding,
    // removing or moving a parameter changes this list.
    std::vector<std::string> names;
    for (const auto& entry : *I2LocalizationConfig::globalParams) names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "G_COLOR_PHYSICAL", "G_COLOR_ENERGETIC", "G_COLOR_HEALTH", "G_COLOR_COGNITION",
                         "G_COLOR_WHITE", "G_COLOR_GREEN", "G_DEFENSIVE_MATRIX_DODGE", "G_MIN_CANTICLE_NEEDED",
                         "G_LEFT_STICK", "G_LEFT_STICK_BUTTON", "G_RIGHT_STICK", "G_RIGHT_STICK_BUTTON",
                         "G_ACTION_BOTTOM_ROW_1", "G_ACTION_BOTTOM_ROW_2", "G_ACTION_TOP_ROW_1", "G_ACTION_TOP_ROW_2",
                         "G_LEFT_SHOULDER_1", "G_LEFT_SHOULDER_2", "G_RIGHT_SHOULDER_1", "G_RIGHT_SHOULDER_2",
                         "G_CENTER_1", "G_CENTER_2", "G_HOME", "G_SUBMIT", "G_CANCEL",
                         "G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1", "G_DPAD", "G_DPAD_UP", "G_DPAD_DOWN",
                         "G_DPAD_LEFT", "G_DPAD_RIGHT", "G_SKIP_SEQUENCE", "G_SKIP_INTRODUCTION",
                         "G_HOLD_SKIP_INTRODUCTION"}));
    // Colours as rich text reads them, channels rounded (0.89 * 255 = 226.95 is E3, not E2).
    EXPECT_EQ(Param("G_COLOR_HEALTH"), "E31200FF");
    EXPECT_EQ(Param("G_COLOR_COGNITION"), "FF9C31FF");
    EXPECT_EQ(Param("G_COLOR_GREEN"), "40D924FF");
    EXPECT_EQ(Param("G_COLOR_WHITE"), "FFFFFFFF");
    EXPECT_EQ(Param("G_DEFENSIVE_MATRIX_DODGE"), "100");
    EXPECT_EQ(Param("G_MIN_CANTICLE_NEEDED"), "1");
    // 203 / 255 is not exact in a float, so the product with 255 may land just under 203; rounding
    // keeps it at CB where cutting off could give CA.
    EXPECT_EQ(Brasswick::Utils::ColorExtensions::ToHexRGBA({203 / 255.0f, 39 / 255.0f, 39 / 255.0f, 1.0f}), "CB2727FF");

    EXPECT_EQ(hint->Text(), "Press " + Escape() + " to skip") << "the text shown before the start is translated again";
}

TEST_F(I2LocalizationTest, WithoutAGamepadOnlyTheEscapeGlyphsShowAKey)
{
    I2LocalizationConfig* config = StartConfig();
    // Pins the literal text, since the comparisons below use Escape() on the expected side and
    // would not notice a wrong translation shared by both sides.
    ASSERT_EQ(Escape(), "[Esc]");
    const std::vector<std::string> escapes{"G_CANCEL", "G_SKIP_SEQUENCE", "G_SKIP_INTRODUCTION",
                                           "G_HOLD_SKIP_INTRODUCTION"};
    int glyphs = 0;
    for (const auto& [name, param] : *I2LocalizationConfig::globalParams) {
        // rfind with position 0 can only match at the start of the name, which makes it a prefix
        // test.
        if (name.rfind("G_COLOR_", 0) == 0 || name == "G_DEFENSIVE_MATRIX_DODGE" || name == "G_MIN_CANTICLE_NEEDED") {
            continue;
        }
        ++glyphs;
        const bool escape = std::find(escapes.begin(), escapes.end(), name) != escapes.end();
        EXPECT_EQ(config->GetParameterValue(name), escape ? Escape() : "") << name;
    }
    // Keeps the loop from passing on a short or empty list: 34 registered names less the 8 fixed
    // ones.
    EXPECT_EQ(glyphs, 26);
    // An unregistered name gives no value at all, which callers can tell apart from the empty
    // string of a registered glyph with nothing to show.
    EXPECT_EQ(config->GetParameterValue("G_NOT_A_PARAMETER"), std::nullopt);

    EXPECT_EQ(I2LocalizationConfig::GetGlobalActionTranslation(GLOBAL_ACTION::G_CANCEL), "[Esc]");
    EXPECT_EQ(I2LocalizationConfig::GetGlobalActionTranslation(GLOBAL_ACTION::G_SUBMIT), "");
    EXPECT_EQ(I2LocalizationConfig::GetGlobalActionTranslation(GLOBAL_ACTION::NONE), "");
}

TEST_F(I2LocalizationTest, AGamepadModelShowsItsOwnSprites)
{
    StartConfig();
    struct Case {
        GAMEPAD_TYPE type;
        GLOBAL_ACTION action;
        std::string expected;
    };
    // The same button position has a different name on each model: A, X or B for the first of the
    // bottom row. UNKNOWN borrows the Xbox sprites, unlike a cleared override, which shows the
    // key.
    const Case cases[] = {
        {GAMEPAD_TYPE::XBOX, GLOBAL_ACTION::G_ACTION_BOTTOM_ROW_1, "<sprite name=\"XBOX_A\">"},
        {GAMEPAD_TYPE::UNKNOWN, GLOBAL_ACTION::G_ACTION_BOTTOM_ROW_1, "<sprite name=\"XBOX_A\">"},
        {GAMEPAD_TYPE::PS4, GLOBAL_ACTION::G_ACTION_BOTTOM_ROW_1, "<sprite name=\"PS4_X\">"},
        {GAMEPAD_TYPE::SWITCH, GLOBAL_ACTION::G_ACTION_BOTTOM_ROW_1, "<sprite name=\"SWITCH_B\">"},
        // A gamepad shows its button, not the key.
        {GAMEPAD_TYPE::XBOX, GLOBAL_ACTION::G_CANCEL, "<sprite name=\"XBOX_B\">"},
        {GAMEPAD_TYPE::SWITCH, GLOBAL_ACTION::G_DPAD, "<sprite name=\"SWITCH_DPAD\">"},
        {GAMEPAD_TYPE::PS4, GLOBAL_ACTION::G_RIGHT_SHOULDER_2, "<sprite name=\"PS4_R2\">"},
    };
    for (const Case& c : cases) {
        // No tick or new start follows the change, so the glyph has to be worked out at each call,
        // not stored at the start.
        ControllerManager::SetGamepadTypeOverride(c.type);
        EXPECT_EQ(I2LocalizationConfig::GetGlobalActionTranslation(c.action), c.expected)
            << I2LocalizationConfig::GlobalActionName(c.action) << " on type " << static_cast<int>(c.type);
    }
}

TEST_F(I2LocalizationTest, ADestroyedConfigurationIsNoLongerAsked)
{
    I2LocalizationConfig* config = StartConfig();
    LocalizedText* hint = MakeText("Boot/SkipHint");
    ASSERT_EQ(hint->Text(), "Press [Esc] to skip");
    GameObject::Destroy(config->GetGameObject());
    app.Tick();
    // Passing true forces a new translation although term and language are the same. With the
    // configuration gone, the marker stays as written, just as before a start.
    hint->OnLocalize(true);
    EXPECT_EQ(hint->Text(), "Press {[G_SKIP_INTRODUCTION]} to skip");
}

TEST_F(I2LocalizationTest, ReLocalizeTranslatesAgainWhenEnabledAndAtEachDeviceChangeUntilDisabled)
{
    StartConfig();
    GameObject* object = scene->CreateGameObject("Hint");
    // Kept inactive while it is built, so the relocalizer can be disabled before it is ever
    // enabled. Otherwise it could subscribe and translate too early.
    object->SetActive(false);
    auto* text = object->AddComponent<LocalizedText>();
    text->SetTerm("Boot/SkipHint");
    auto* relocalize = object->AddComponent<I2LocalizationControllerReLocalize>();
    relocalize->SetEnabled(false);
    object->SetActive(true);
    ASSERT_EQ(text->Text(), "Press [Esc] to skip");
    // Taken with the relocalizer off, so the checks below compare differences and do not depend on
    // other handlers.
    const std::size_t handlers = ControllerManager::ControllerTypeChangeHandlerCount();

    // The model changes without a device change: only enabling shows it.
    ControllerManager::SetGamepadTypeOverride(GAMEPAD_TYPE::XBOX);
    // Without forcing, the text keeps its old string even though the glyph behind it has changed.
    text->OnLocalize(false);
    EXPECT_EQ(text->Text(), "Press [Esc] to skip");
    // Enabling translates the text within the call, with no tick, and adds exactly one handler.
    relocalize->SetEnabled(true);
    EXPECT_EQ(text->Text(), "Press <sprite name=\"XBOX_B\"> to skip");
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), handlers + 1);

    // Every device change, whatever the new device.
    ControllerManager::SetGamepadTypeOverride(GAMEPAD_TYPE::SWITCH);
    // The override must be set before this call, because the handlers run inside it and read the
    // model then; in the other order the text would still show XBOX_B.
    ControllerManager::SetControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    EXPECT_EQ(text->Text(), "Press <sprite name=\"SWITCH_B\"> to skip");
    ControllerManager::SetGamepadTypeOverride(std::nullopt);
    ControllerManager::SetControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    EXPECT_EQ(text->Text(), "Press [Esc] to skip");

    relocalize->SetEnabled(false);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), handlers);
    ControllerManager::SetGamepadTypeOverride(GAMEPAD_TYPE::PS4);
    // A handler left behind after disabling would put a PS4 sprite into the text here.
    ControllerManager::SetControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    EXPECT_EQ(text->Text(), "Press [Esc] to skip");
}

} // namespace
} // namespace Cindral::Boot
