/*
 * Drives the new-game window and its extra-settings panel through clicks, keys and direct calls,
 * then compares three things: the Data record, what the scene shows, and what reaches the
 * callbacks given to Setup. The fixture builds one window per test and works under the mouse
 * unless a test overrides the device. Tests open the window first, then the panel if they need it,
 * and find controls by their path in the scene. Window and panel normally work on the same record,
 * so a step in the panel can be read back through the window's Options(). Some tests lend the
 * panel a local record instead and end that loan with BtnReset.
 */
#include "MenuWindowsFixture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "entities/ColorConstant.h"
#include "localization/I2LocalizationManager.h"
#include "saves/SaveManager.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowNewGame.h"
#include "ui/UIWindowNewGameExtraSettings.h"
#include "ui/UIWindowNewGameExtraSettingsOption.h"
#include "ui/contexts/GameContextMainMenuNewGame.h"
#include "ui/contexts/GameContextMainMenuNewGameExtraSettings.h"

#include <optional>

namespace MenuTests {
namespace {

using Cindral::Dungeon::UI::UIWindowInfo;
using Cindral::Dungeon::UI::UIWindowNewGame;
using Cindral::Dungeon::UI::UIWindowNewGameExtraSettings;
using Cindral::Dungeon::UI::UIWindowNewGameExtraSettingsOption;
using Cindral::Contexts::GameContextMainMenuNewGame;
using Cindral::Contexts::GameContextMainMenuNewGameExtraSettings;
using Cindral::Dungeon::Entities::ColorConstant;
using Data = UIWindowNewGame::Data;
using DIFFICULTY = Data::DIFFICULTY;

// Compares all four channels, alpha included, with a tolerance of 1e-4 for float rounding. One
// step of an 8-bit channel, 1/255 or about 0.0039, still counts as a different colour.
bool SameColor(const Engine::Color& a, const Engine::Color& b)
{
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

class UIWindowNewGameTest : public MenuWindowsTest {
protected:
    UIWindowNewGameTest()
    {
        manager->Initialize();
        window = manager->GetWindow<UIWindowNewGame>();
        EXPECT_NE(window, nullptr);
        // The second callback copies the record into `chosen`, so a test can still read what was
        // handed over after the window's own record has changed.
        window->Setup(manager, [this] { ++backs; }, [this](const Data& data) { chosen = data; });
        // The scenes force touch when they wake; these tests use the mouse unless they say so.
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    }
    void OpenWindow()
    {
        manager->Open<UIWindowNewGame>();
        Frames(2);
    }
    // The name may itself be a path below the window, such as "Difficulties/Difficulty3"; PanelRow
    // relies on this to reach into "ExtraSettings/".
    Engine::GameObject* Row(const std::string& name) { return Object("MainMenuCanvas/Windows/WindowNewGame/" + name); }
    Engine::GameObject* PanelRow(const std::string& name) { return Row("ExtraSettings/" + name); }
    Engine::Toggle* ToggleAt(const std::string& name) { return Row(name)->GetComponent<Engine::Toggle>(); }
    UIWindowNewGameExtraSettingsOption* Option(const std::string& name)
    {
        return PanelRow(name)->GetComponent<UIWindowNewGameExtraSettingsOption>();
    }
    Engine::Label* LabelAt(Engine::GameObject* object) { return object->GetComponent<Engine::Label>(); }
    // Asks for activity in the whole hierarchy, so a row inside a closed panel is not shown even
    // if it is active itself. A null object also counts as not shown, so a false result does not
    // prove that the path exists.
    bool Shown(Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    // Needs the window to be open already. It returns void because the fatal ASSERT macros can
    // only be used in a function without a return value.
    void OpenPanel()
    {
        Click(Row("ExtraSettingsButton"));
        ASSERT_TRUE(Shown(Row("ExtraSettings")));
    }

    UIWindowNewGame* window = nullptr;
    // Empty until the window hands over a record, which is how the tests tell an accepted game
    // from a refused one.
    std::optional<Data> chosen;
    int backs = 0;
};

// The record lives with the window: closing and reopening keep every choice, a reset keeps the
// window's five choices and returns the extra settings to their defaults, a new Setup starts over.
TEST_F(UIWindowNewGameTest, TheRecordSurvivesReopeningAndOnlyAResetOrSetupReplacesIt)
{
    OpenWindow();
    Click(Row("Difficulties/Difficulty3"));
    Click(Row("Ironman"));
    Click(Row("SkipTutorial"));
    OpenPanel();
    Click(PanelRow("Awakening"));
    Click(PanelRow("ExtraVexil/BtnNext"));
    Click(PanelRow("BtnValidate"));
    // Awakening is on by default, so the single click turned it off; one step of ExtraVexil from
    // its default gives 25. Both values now differ from the defaults, which the reset check below
    // depends on.
    EXPECT_FALSE(window->Options().awakening);
    EXPECT_EQ(window->Options().extraVexil, 25);

    manager->Close();
    Frames(2);
    OpenWindow();
    EXPECT_EQ(window->Options().difficulty, DIFFICULTY::HARD);
    // The controls are checked as well as the record, since a reopened window could hold the right
    // values and still draw the wrong ones.
    EXPECT_TRUE(ToggleAt("Difficulties/Difficulty3")->IsOn());
    EXPECT_TRUE(ToggleAt("Ironman")->IsOn());
    EXPECT_FALSE(window->Options().awakening) << "opening never resets";
    EXPECT_EQ(Option("ExtraVexil")->Current()->data, 25);

    Click(Row("Reset"));
    const Data& reset = window->Options();
    // The kept choices mirror the clicks above: HARD from the third toggle, tutorial skipped and
    // ironman on, while permadeath was never clicked and stays false.
    EXPECT_EQ(reset.difficulty, DIFFICULTY::HARD);
    EXPECT_TRUE(reset.skipTutorial);
    EXPECT_TRUE(reset.ironmanMod);
    EXPECT_FALSE(reset.permadeath);
    EXPECT_TRUE(reset.schismarDlc);
    EXPECT_TRUE(reset.awakening);
    EXPECT_EQ(reset.extraVexil, Data::Default().extraVexil);
    // The reset must reach the panel's controls too: the option has to leave 25 and the toggle has
    // to come back on, not just the fields of the record.
    EXPECT_EQ(Option("ExtraVexil")->Current()->data, Data::Default().extraVexil);
    EXPECT_TRUE(PanelRow("Awakening")->GetComponent<Engine::Toggle>()->IsOn());

    Click(Row("Confirm"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->schismarDlc) << "the content pack is on in every handed record";
    EXPECT_FALSE(Shown(Row("DlcSchismar"))) << "its toggle never shows";

    window->Setup(manager, {}, {});
    // HARD and ironman were still set just before this Setup, so NORMAL and false can only come
    // from a fresh record.
    EXPECT_EQ(window->Options().difficulty, DIFFICULTY::NORMAL);
    EXPECT_FALSE(window->Options().ironmanMod);
}

// The four difficulty toggles are one exclusive group; the description and the marks follow.
TEST_F(UIWindowNewGameTest, DifficultyTogglesAreExclusiveAndTheLabelAndMarksFollow)
{
    OpenWindow();
    // NORMAL is the starting level, so its toggle comes last. In this order each click changes the
    // level; starting with toggle 2 would click one that is already on.
    const struct {
        int toggle;
        DIFFICULTY level;
        const char* desc;
    } cases[] = {
        {1, DIFFICULTY::CASUAL, "DlcSchismar/Game_NewGame_Difficulty_1_Desc"},
        {4, DIFFICULTY::IMPOSSIBLE, "DlcSchismar/Game_NewGame_Difficulty_4_Desc"},
        {3, DIFFICULTY::HARD, "DlcSchismar/Game_NewGame_Difficulty_3_Desc"},
        {2, DIFFICULTY::NORMAL, "DlcSchismar/Game_NewGame_Difficulty_2_Desc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        Click(Row("Difficulties/Difficulty" + std::to_string(c.toggle)));
        EXPECT_EQ(window->Options().difficulty, c.level);
        // Checks all four toggles after each click: with toggle 4 chosen, 4 must be on and 1 to 3
        // off.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(ToggleAt("Difficulties/Difficulty" + std::to_string(i))->IsOn(), i == c.toggle) << i;
        }
        EXPECT_EQ(LabelAt(Row("DifficultyDesc"))->Text(),
                  Cindral::Boot::I2LocalizationManager::TranslateAndFormat(c.desc));
        // Without this, a term that translates to an empty text would satisfy the comparison above
        // on both sides.
        EXPECT_FALSE(LabelAt(Row("DifficultyDesc"))->Text().empty());
    }

    EXPECT_FALSE(Shown(Row("Ironman/Mark")));
    EXPECT_FALSE(Shown(Row("Permadeath/Mark")));
    EXPECT_TRUE(Shown(Row("DlcMark"))) << "the pack is on after every reset";
    Click(Row("Ironman"));
    Click(Row("Permadeath"));
    EXPECT_TRUE(Shown(Row("Ironman/Mark")));
    EXPECT_TRUE(Shown(Row("Permadeath/Mark")));
    Click(Row("Ironman"));
    EXPECT_FALSE(Shown(Row("Ironman/Mark")));
}

// An ironman game with every manual slot used is refused under gamepad and touch through the
// info window, whose validation reopens the window with the same record; the mouse goes through.
TEST_F(UIWindowNewGameTest, IronmanWithoutAFreeSlotIsRefusedExceptUnderTheMouse)
{
    // Fills slots 0 to kManualSlots - 1. The assertion after the loop confirms the precondition of
    // the test: the next unused index lies beyond the manual slots.
    for (int index = 0; index < UIWindowNewGame::kManualSlots; ++index) {
        auto state = Cindral::Saves::SaveManager::Create(index);
        SaveOk(state, state->data.type, index);
    }
    ASSERT_GE(Cindral::Saves::SaveManager::GetLastUnusedIndex(), UIWindowNewGame::kManualSlots);
    const struct {
        ControllerType device;
        bool ironman;
        bool refused;
    } cases[] = {
        {ControllerType::GAMEPAD, true, true},
        {ControllerType::TOUCH, true, true},
        {ControllerType::MOUSE, true, false},
        {ControllerType::GAMEPAD, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // Clears the record of the previous case. Otherwise the last case, which expects a record,
        // would pass on the one left by the mouse case.
        chosen.reset();
        OpenWindow();
        // The record carries over between cases, so the toggle may already be right: it is set in
        // the first case, left alone in the next two and switched off in the last.
        if (ToggleAt("Ironman")->IsOn() != c.ironman) ToggleAt("Ironman")->SetIsOn(c.ironman);
        ToggleAt("Difficulties/Difficulty4")->SetIsOn(true);
        // The device changes only once the choices are made, and BtnNewGame is called directly, so
        // no mouse click is needed under a gamepad or touch override.
        ControllerManager::SetOverrideControllerType(c.device);
        window->BtnNewGame();
        Frames(2);
        EXPECT_EQ(chosen.has_value(), !c.refused);
        if (c.refused) {
            auto* info = manager->GetWindow<UIWindowInfo>();
            ASSERT_EQ(manager->Current(), info);
            info->BtnValidate();
            Frames(2);
            EXPECT_EQ(manager->Current(), window);
            EXPECT_TRUE(window->Options().ironmanMod);
            // IMPOSSIBLE is not the starting level, so finding it here shows that the refusal kept
            // the record instead of starting a new one.
            EXPECT_EQ(window->Options().difficulty, DIFFICULTY::IMPOSSIBLE);
        }
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    }
}

// The panel sits on its own context layer; Escape validates it (and only it), with its sound.
TEST_F(UIWindowNewGameTest, ThePanelPushesItsLayerAndEscapeValidatesItOnly)
{
    // The pointer form of the cast gives null for any other backend, and the assertion then stops
    // the test before the recorded calls are read.
    auto* recorder = dynamic_cast<Engine::RecordingAudioBackend*>(&app.Audio().Backend());
    ASSERT_NE(recorder, nullptr);
    OpenWindow();
    OpenPanel();
    EXPECT_TRUE(GameContextSystem::HasContext(GameContextMainMenuNewGameExtraSettings::Instance()));
    Key(Engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(Shown(Row("ExtraSettings")));
    EXPECT_FALSE(GameContextSystem::HasContext(GameContextMainMenuNewGameExtraSettings::Instance()));
    EXPECT_TRUE(window->IsOpen()) << "one release validates the panel only";
    EXPECT_EQ(backs, 0);
    // Goes through all the recorded calls, not just those after Escape, so a total of one also
    // means that opening the window and the panel did not play this sound.
    int sounds = 0;
    for (const auto& call : recorder->Calls()) {
        if (call.kind == Engine::AudioCall::Kind::OneShot &&
            call.path == "event:/UI/M_UI_Bouton_SkillTree_Validation_NouvelEmplacement") {
            ++sounds;
        }
    }
    EXPECT_EQ(sounds, 1);
    Key(Engine::KeyCode::Escape);
    EXPECT_EQ(backs, 1) << "the next release presses Back";
}

// Each mark shows by its record rule, the warning whenever a rule disables achievements.
TEST_F(UIWindowNewGameTest, MarksFollowTheRecordRules)
{
    OpenWindow();
    OpenPanel();
    auto* panel = window->ExtraSettings();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        std::function<void(Data&)> change;
        const char* mark;
        bool warning;
    } cases[] = {
        {"awakening off", [](Data& d) { d.awakening = false; }, "Awakening/AchievementsDisabled", true},
        {"no starting currency", [](Data& d) { d.noctrineStart = 0; }, "NoctrineStart/AchievementAvailable", false},
        {"more starting currency", [](Data& d) { d.noctrineStart = 450; }, "NoctrineStart/AchievementsDisabled", true},
        {"melee only", [](Data& d) { d.availableWeapon = 2; }, "AvailableWeapon/AchievementAvailable", false},
        {"no area weapons", [](Data& d) { d.aoeWeapon = false; }, "AoeWeapon/AchievementAvailable", false},
        {"no canticles", [](Data& d) { d.canticle = 0; }, "Canticle/AchievementAvailable", false},
        {"fewer enemies", [](Data& d) { d.extraVexil = -25; }, "ExtraVexil/AchievementsDisabled", true},
        {"glyph events off", [](Data& d) { d.glyphEvent = false; }, "GlyphEvent/AchievementsDisabled", true},
    };
    // Declared outside the loop because the panel keeps working on the record it was given:
    // Refresh takes no argument, yet must show later changes. The object has to outlive that use,
    // and each case assigns new values to it without changing its address.
    Data record = Data::Default();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record = Data::Default();
        panel->SetData(&record);
        // The starting state matters: with the defaults both the mark and the warning are hidden,
        // so what appears later comes from the one changed field.
        EXPECT_FALSE(Shown(PanelRow(c.mark)));
        EXPECT_FALSE(Shown(PanelRow("AchievementWarning")));
        c.change(record);
        panel->Refresh();
        EXPECT_TRUE(Shown(PanelRow(c.mark)));
        // A mark alone does not bring the warning. A noctrineStart of 0 shows AchievementAvailable
        // without it, while 450 shows AchievementsDisabled with it.
        EXPECT_EQ(Shown(PanelRow("AchievementWarning")), c.warning);
    }
    // Back to the window's own record (the panel covers the window's buttons), then the real toggle.
    window->BtnReset();
    // The reset left Awakening on, so this one click turns it off and must show the same mark and
    // warning as the first case, this time without a call to Refresh.
    Click(PanelRow("Awakening"));
    EXPECT_TRUE(Shown(PanelRow("Awakening/AchievementsDisabled")));
    EXPECT_TRUE(Shown(PanelRow("AchievementWarning")));
}

// The four modifier labels per difficulty: text and colour (enemy strength inverted).
TEST_F(UIWindowNewGameTest, ModifierLabelsFollowTheDifficulty)
{
    OpenWindow();
    OpenPanel();
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color& up = ColorConstant::upData;
    const Engine::Color& down = ColorConstant::downData;
    struct Expected {
        std::string text;
        Engine::Color color;
    };
    // The expected texts come from the same localization terms, so the test does not depend on
    // their wording.
    auto percentUp = [](int v) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_NewGame_Up_Modifier", {v}); };
    auto percentDown = [](int v) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_NewGame_Down_Modifier", {v}); };
    // The colour says whether the change helps the player, not which way the number goes: 25
    // percent less enemy life has the upData colour, 25 percent more has downData, and zero is
    // white.
    const struct {
        int toggle;
        Expected currency, life, enemies, fights;
    } cases[] = {
        {1, {"+200", up}, {percentDown(25), up}, {percentDown(25), up}, {"+0", white}},
        {2, {"+0", white}, {percentUp(0), white}, {percentUp(0), white}, {"+0", white}},
        {3, {"+0", white}, {percentUp(25), down}, {percentUp(25), down}, {"+1", down}},
        {4, {"+0", white}, {percentUp(50), down}, {percentUp(50), down}, {"+1", down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        // The handlers are called directly because the open panel lies over the difficulty
        // toggles.
        switch (c.toggle) {
        case 1: window->Difficulty1Change(true); break;
        case 2: window->Difficulty2Change(true); break;
        case 3: window->Difficulty3Change(true); break;
        case 4: window->Difficulty4Change(true); break;
        }
        const std::pair<const char*, const Expected*> labels[] = {
            {"NoctrineStart/Modifier", &c.currency},
            {"VexilLife/Modifier", &c.life},
            {"ExtraVexil/Modifier", &c.enemies},
            {"ExtraFight/Modifier", &c.fights},
        };
        for (const auto& [path, expected] : labels) {
            SCOPED_TRACE(path);
            auto* label = LabelAt(PanelRow(path));
            EXPECT_EQ(label->Text(), expected->text);
            EXPECT_TRUE(SameColor(label->GetColor(), expected->color));
        }
    }
    // If both terms gave the same text, the checks above could not tell a rise from a fall.
    EXPECT_NE(percentDown(25), percentUp(25));
    // A level outside the four leaves the labels as they are.
    Data odd = window->Options();
    odd.difficulty = static_cast<DIFFICULTY>(7);
    // The loop ended on level 4, so the label must still read "+1". The panel now works on the
    // local `odd`, and the reset at the end returns it to the window's record before `odd` goes
    // out of scope.
    window->ExtraSettings()->SetData(&odd);
    EXPECT_EQ(LabelAt(PanelRow("ExtraFight/Modifier"))->Text(), "+1");
    window->BtnReset();
}

// The stepping option: Setup finds the value without a callback, the ends stop and raise
// nothing, the buttons show only where a step is possible, the label is the override or the term.
TEST_F(UIWindowNewGameTest, TheOptionStepsWithinItsChoices)
{
    OpenWindow();
    OpenPanel();
    auto* option = Option("ExtraMovement");
    std::vector<int> raised;
    auto record = [&raised](const UIWindowNewGameExtraSettingsOption::Choice& c) { raised.push_back(c.data); };

    // The choices hold 0, 1 and -1 in that order, so the value -1 is found at index 2. The value
    // 42 matches none of them and ends at index 0.
    const struct {
        int value;
        int index;
    } setups[] = {{1, 1}, {-1, 2}, {0, 0}, {42, 0}};
    for (const auto& s : setups) {
        SCOPED_TRACE(s.value);
        option->Setup(record, s.value);
        EXPECT_EQ(option->index, s.index);
        EXPECT_EQ(Shown(PanelRow("ExtraMovement/BtnPrev")), s.index != 0);
        EXPECT_EQ(Shown(PanelRow("ExtraMovement/BtnNext")), s.index != 2);
    }
    EXPECT_TRUE(raised.empty()) << "Setup never raises";

    option->Prev();
    EXPECT_EQ(option->index, 0);
    EXPECT_TRUE(raised.empty()) << "no step before the first";
    // Three calls make only two steps, from 0 to 1 to 2. The third finds no further choice, so
    // just 1 and -1 are raised.
    option->Next();
    option->Next();
    option->Next();
    EXPECT_EQ(option->index, 2);
    EXPECT_EQ(raised, (std::vector<int>{1, -1}));
    EXPECT_EQ(LabelAt(PanelRow("ExtraMovement/TxtData"))->Text(),
              Cindral::Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_NewGame_Extra_Movement_Cost_CP"));

    // An override text is shown as it stands; the term takes its one argument.
    option->choices = {{5, "Five", "", ""}, {6, "", "NewGame/Percent", "6"}};
    // The value 6 selects the second choice, whose empty override lets the term and its argument
    // "6" produce "6%". The callback is empty here, so the Prev that follows must also work
    // without one.
    option->Setup({}, 6);
    EXPECT_EQ(LabelAt(PanelRow("ExtraMovement/TxtData"))->Text(), "6%");
    option->Prev();
    EXPECT_EQ(LabelAt(PanelRow("ExtraMovement/TxtData"))->Text(), "Five");

    // Through the panel, a step writes the record.
    Click(PanelRow("AvailableWeapon/BtnNext"));
    Click(PanelRow("AvailableWeapon/BtnNext"));
    // Two steps from the default reach 2, the last choice, which is why the Next button must be
    // hidden as well.
    EXPECT_EQ(window->Options().availableWeapon, 2);
    EXPECT_TRUE(Shown(PanelRow("AvailableWeapon/AchievementAvailable")));
    EXPECT_FALSE(Shown(PanelRow("AvailableWeapon/BtnNext")));
}

} // namespace
} // namespace MenuTests
