/*
 * Drives the difficulty window of a running campaign with scripted clicks and keys in a headless
 * application, then compares what the window shows, the callbacks it makes and the campaign's
 * settings record. The fixture loads the windows scene, initialises the window manager and sets
 * counting callbacks on the window. A test usually calls StartCampaign first, which creates the
 * record that Campaign() returns, and then Open, which fills the window's working copy from it.
 * Clicks change that copy, and the record takes the values on validation. Screen, game state,
 * controller type and the update event are shared by the whole process, so the destructor resets
 * them for the next test.
 */
#include "boot/NewCampaignFixture.h"

#include "entities/ColorConstant.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/window/Screen.h"
#include "saves/GameNewSaveState.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowNewGameExtraSettingsOption.h"
#include "ui/UIWindowWarning.h"
#include "ui/contexts/GameContextDifficultySettings.h"
#include "ui/input/ControllerManager.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Engine = Brasswick::Engine;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::GameSystems::Contexts::IGameContext;
using Cindral::Boot::GameNewSaveState;
using Cindral::Boot::GameStateConfig;
using Cindral::Contexts::GameContextDifficultySettings;
using Cindral::Dungeon::Entities::ColorConstant;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::UIWindowDifficultySettings;
using Cindral::Dungeon::UI::UIWindowManager;
using Cindral::Dungeon::UI::UIWindowNewGameExtraSettingsOption;
using Cindral::Dungeon::UI::UIWindowWarning;
using Cindral::Saves::SaveDataStarholdSettings;
using Cindral::Saves::SaveManager;
using Data = GameNewSaveState::Data;
using DIFFICULTY = Data::DIFFICULTY;
using Settings = SaveDataStarholdSettings;

// Serves the failure message in Row alone. Lookups start at the window's own object, so the paths
// handed to the helpers leave this prefix out.
constexpr const char* kWindow = "WindowsCanvas/Windows/WindowDifficultySettings/";

// Compares each channel, alpha included, with an absolute tolerance, so float rounding does not
// fail a match. One step of an 8-bit channel is about 0.0039, far above 0.0001, so neighbouring
// colours still count as different.
bool SameColor(const Engine::Color& a, const Engine::Color& b)
{
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// Every option of the campaign's settings, start values included, so "untouched" means all of them.
std::vector<int> Snapshot(Settings& s)
{
    // The order of the values has no meaning beyond being the same for both snapshots compared.
    // Booleans become 0 or 1. A setting added to the record must be added here too, or a change to
    // it goes unnoticed by the "untouched" checks.
    return {int(s.StartDifficulty()), s.StartAvailableWeapon(), s.StartAoeWeapon(), s.StartNoctrineStart(),
            s.StartCanticle(),        int(s.Difficulty()),      s.IronmanMod(),     s.SchismarDlc(),
            s.Permadeath(),           s.Awakening(),            s.AwakeningRoom(),  s.AwakeningTurn(),
            s.ForgewrightLife(),      s.ExtraVexil(),           s.VexilLife(),      s.ExtraFight(),
            s.ExtraMovement(),        s.Discipline(),           s.SkillCooldown(),  s.TechWeaponOne(),
            s.EnhancedExploration(),  s.NarrativeEvent(),       s.GlyphEvent(),     s.AvailableWeapon(),
            s.AoeWeapon(),            s.NoctrineStart(),        s.NoctrineModifier(), s.Canticle()};
}

// The test windows scene over the configuration, on a 1280x720 screen, driven by scripted input;
// a campaign is started from new-game options when a test asks for one.
class UIWindowDifficultySettingsTest : public BootTests::NewCampaignTest {
protected:
    // The checks here are EXPECT, since gtest's ASSERT macros return from the function and cannot
    // be used in a constructor. Execution goes on after a failure, hence the null guards around
    // events, manager and window.
    UIWindowDifficultySettingsTest()
    {
        // The fixed size gives the click positions and the final screenshot a known screen,
        // whatever an earlier test left behind.
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        scene = app->Scenes().LoadScene("TestWindows", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        // Fails the test on any error logged up to this point. It has to run here: some tests
        // provoke errors on purpose later and count them themselves.
        for (const auto& entry : log.entries) {
            if (entry.type == Engine::LogType::Error) ADD_FAILURE() << entry.message;
        }
        events = Engine::EventSystem::Current();
        EXPECT_NE(events, nullptr);
        if (events) events->SetInputSource(&app->UIInput());
        auto managers = Engine::GameObject::FindObjectsOfType<UIWindowManager>(true);
        EXPECT_EQ(managers.size(), 1u);
        manager = managers.empty() ? nullptr : managers.front();
        // The manager is initialised before it is asked for the window, and the window is set up
        // before any test opens it.
        if (manager) manager->Initialize();
        window = manager ? manager->GetWindow<UIWindowDifficultySettings>() : nullptr;
        EXPECT_NE(window, nullptr);
        // These default callbacks just count. A test that needs more calls Setup again, which
        // replaces both.
        if (window) window->Setup([this] { ++closes; }, [this] { ++validations; });
        // Starts every test in the state where the mid-campaign notice stays hidden; tests that
        // want the notice switch the state before opening.
        GameStateConfig::Current(GameStateConfig::meta);
        Ticks(1);
    }
    ~UIWindowDifficultySettingsTest() override
    {
        // Subscribers are lambdas that capture a test's locals by reference, and the event is
        // static, so one left behind would be called with dangling references in a later test.
        // This body runs before the base class is destroyed, so the application still exists here.
        UIWindowDifficultySettings::OnSettingsUpdated.Clear();
        GameStateConfig::ResetForTests();
        ControllerManager::ClearControllerTypeChangeEvent();
        Engine::Screen::Reset();
    }

    // A failed ASSERT leaves this helper, not the test that called it. The same holds for Open,
    // Click and the other helpers.
    void StartCampaign(const Data& options)
    {
        GameNewSaveState::NewGame(options);
        ASSERT_NE(SaveManager::Get(), nullptr);
        Ticks(1);
    }
    // Needs a started campaign, as the save manager is null before that. The reference is to the
    // live record, so values read through it after a validation are the written ones.
    Settings& Campaign() { return SaveManager::Get()->dataStarhold->Settings(); }

    void Open()
    {
        manager->Open<UIWindowDifficultySettings>();
        Ticks(2);
        ASSERT_TRUE(window->IsOpen());
    }
    // Closes through the manager without validating, which drops the working copy. Tests call it
    // even after clicking Close, because the fixture's close callback does nothing but count.
    void CloseWindow()
    {
        manager->Close();
        Ticks(2);
    }

    // Takes a path relative to the window. A wrong path is recorded as a failure and gives null,
    // so callers that chain straight on rely on the path being right.
    Engine::GameObject* Row(const std::string& path)
    {
        Engine::GameObject* found = window->GetGameObject()->FindChild(path);
        EXPECT_NE(found, nullptr) << kWindow << path;
        return found;
    }
    UIWindowNewGameExtraSettingsOption* Option(const std::string& name)
    {
        return Row(name)->GetComponent<UIWindowNewGameExtraSettingsOption>();
    }
    // Looks at the whole chain of parents, so an active object under a hidden one counts as not
    // shown.
    bool Shown(const std::string& name) { return Row(name)->ActiveInHierarchy(); }
    Engine::Label* LabelAt(const std::string& path) { return Row(path)->GetComponent<Engine::Label>(); }

    // Input is scheduled by frame number, and the current frame has already run. At frame 40 a
    // click is booked for 41, and the Ticks(2) that follows plays 41 and 42.
    std::int64_t Next() const { return Engine::Time::FrameCount() + 1; }
    // A left click in the middle of the object, then a frame for the release.
    void Click(const std::string& path)
    {
        Engine::GameObject* object = Row(path);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        // The click is aimed at a screen point, not at the object, so the position is read at the
        // moment of clicking. The active check above keeps a click on a hidden row from landing on
        // something else.
        const glm::vec2 at = object->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        app->Input().Script().Click(Next(), 0, at);
        Ticks(2);
    }
    void Key(Engine::KeyCode key)
    {
        app->Input().Script().TapKey(Next(), key);
        Ticks(2);
    }
    // Gives -1 when there is no context system. Tests compare it with a value taken before opening
    // instead of a fixed number.
    int Layer() const { return GameContextSystem::Instance() ? GameContextSystem::Instance()->layer : -1; }
    // Unlike Layer, this needs the context system to exist. The result is null when there is no
    // list or when its front entry is not an IGameContext.
    IGameContext* Top() const
    {
        auto* list = GameContextSystem::Instance()->GetContextList(-1);
        return list ? dynamic_cast<IGameContext*>(list->front()) : nullptr;
    }

    // The pointers below are borrowed from the loaded scene; the fixture never deletes them.
    Engine::Scene* scene = nullptr;
    Engine::EventSystem* events = nullptr;
    UIWindowManager* manager = nullptr;
    UIWindowDifficultySettings* window = nullptr;
    // Both counters move only through callbacks that increment them. A test that passes its own
    // lambdas to Setup must count for itself.
    int closes = 0;
    int validations = 0;
};

// Opening shows the campaign's values on the window's own layer; steps only touch the working
// copy: closing leaves the campaign as it was and the next opening starts from it again.
TEST_F(UIWindowDifficultySettingsTest, SteppingThenClosingLeavesTheCampaignUntouched)
{
    // The room, the canticle and both toggles are set away from what a fresh Data holds (2, 3, off
    // and on), so a window showing defaults instead of the campaign would fail.
    Data options;
    options.difficulty = DIFFICULTY::HARD;
    options.awakeningRoom = 3;
    options.extraMovement = -1;
    options.canticle = 1;
    options.skillCooldown = true;
    options.narrativeEvent = false;
    StartCampaign(options);
    // A copy by value, taken before the window opens, so later writes to the record cannot change
    // it.
    const std::vector<int> before = Snapshot(Campaign());
    const int base = Layer();

    Open();
    EXPECT_EQ(Layer(), base + 1);
    EXPECT_EQ(Top(), GameContextDifficultySettings::Instance());
    const struct {
        const char* option;
        int shown;
    } shown[] = {{"Difficulty", 2}, {"AwakeningRoom", 3}, {"ExtraMovement", -1}, {"Canticle", 1}, {"ExtraVexil", 0}};
    // `data` is the value a choice stands for, not its position in the list, which is why -1 can
    // be expected for ExtraMovement.
    for (const auto& s : shown) EXPECT_EQ(Option(s.option)->Current()->data, s.shown) << s.option;
    EXPECT_TRUE(Row("SkillCooldown")->GetComponent<Engine::Toggle>()->IsOn());
    EXPECT_FALSE(Row("NarrativeEvent")->GetComponent<Engine::Toggle>()->IsOn());
    EXPECT_EQ(LabelAt("Difficulty/TxtData")->Text(),
              Cindral::Boot::I2LocalizationManager::TranslateAndFormat("NewGame/Difficulty_HARD"));

    // Covers a step forward, a step back and a toggle: HARD becomes IMPOSSIBLE, room 3 becomes 2,
    // vexil 0 becomes 25 and the cooldown goes off. A toggle row is itself the control, so its
    // path has no button part.
    Click("Difficulty/BtnNext");
    Click("AwakeningRoom/BtnPrev");
    Click("ExtraVexil/BtnNext");
    Click("SkillCooldown");
    EXPECT_EQ(window->Options().difficulty, DIFFICULTY::IMPOSSIBLE);
    EXPECT_EQ(window->Options().awakeningRoom, 2);
    EXPECT_EQ(window->Options().extraVexil, 25);
    EXPECT_FALSE(window->Options().skillCooldown);
    EXPECT_EQ(Snapshot(Campaign()), before) << "steps stay in the working copy";

    Click("Close");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(validations, 0);
    CloseWindow();
    EXPECT_EQ(Layer(), base);
    EXPECT_EQ(Snapshot(Campaign()), before);

    // Had the old copy survived, Difficulty would show IMPOSSIBLE, ExtraVexil 25 and the cooldown
    // off.
    Open();
    EXPECT_EQ(Option("Difficulty")->Current()->data, 2) << "a new opening drops the old copy";
    EXPECT_EQ(Option("ExtraVexil")->Current()->data, 0);
    EXPECT_TRUE(Row("SkillCooldown")->GetComponent<Engine::Toggle>()->IsOn());
}

// Validation writes the fourteen options (the start difficulty takes the chosen one: HARD over a
// campaign started on IMPOSSIBLE), leaves the others, and announces the record before onValidate.
TEST_F(UIWindowDifficultySettingsTest, ValidationWritesTheOptionsAndAnnouncesThemBeforeTheCallback)
{
    // Apart from the difficulty, these are options the window has no control for. They return in
    // the `kept` table below, so a validation that overwrote the record with fresh values would be
    // caught.
    Data options;
    options.difficulty = DIFFICULTY::IMPOSSIBLE;
    options.forgewrightLife = 20;
    options.techWeaponOne = true;
    options.availableWeapon = 2;
    options.aoeWeapon = false;
    options.noctrineStart = 150;
    options.permadeath = true;
    options.schismarDlc = true;
    StartCampaign(options);
    // Without this the later check for HARD could pass on a campaign that had started on HARD
    // anyway.
    ASSERT_EQ(Campaign().StartDifficulty(), DIFFICULTY::IMPOSSIBLE);
    const std::vector<int> before = Snapshot(Campaign());

    std::vector<std::string> order;
    Settings* announced = nullptr;
    int announcedDifficulty = -1;
    // Kept in a named variable because Remove below needs the same delegate that was added. The
    // difficulty is read inside the callback: reading it afterwards could not tell whether the
    // write came before the announcement.
    Brasswick::Delegates::Delegate<Settings&> subscriber = [&](Settings& s) {
        order.push_back("updated");
        announced = &s;
        announcedDifficulty = int(s.Difficulty());
    };
    UIWindowDifficultySettings::OnSettingsUpdated.Add(subscriber);
    window->Setup({}, [&] { order.push_back("validate"); });

    Open();
    // One step on each of the fourteen options, so each has to differ from its start value. Steps
    // follow the list of choices, not a count of one: Canticle goes from 3 to 5.
    for (const char* path : {"Difficulty/BtnPrev", "AwakeningRoom/BtnPrev", "AwakeningTurn/BtnPrev", "ExtraVexil/BtnNext",
                             "VexilLife/BtnPrev", "ExtraFight/BtnNext", "ExtraMovement/BtnNext", "Discipline/BtnNext",
                             "NoctrineModifier/BtnNext", "Canticle/BtnNext", "SkillCooldown", "EnhancedExploration",
                             "NarrativeEvent", "GlyphEvent"}) {
        Click(path);
    }
    Click("Validate");
    EXPECT_EQ(order, (std::vector<std::string>{"updated", "validate"}));
    Settings& s = Campaign();
    EXPECT_EQ(announced, &s);
    EXPECT_EQ(announcedDifficulty, int(DIFFICULTY::HARD)) << "written before the announcement";

    const struct {
        const char* field;
        int actual, expected;
    } written[] = {
        {"StartDifficulty", int(s.StartDifficulty()), int(DIFFICULTY::HARD)},
        {"Difficulty", int(s.Difficulty()), int(DIFFICULTY::HARD)},
        {"AwakeningRoom", s.AwakeningRoom(), 1},
        {"AwakeningTurn", s.AwakeningTurn(), 0},
        {"ExtraVexil", s.ExtraVexil(), 25},
        {"VexilLife", s.VexilLife(), -25},
        {"ExtraFight", s.ExtraFight(), 1},
        {"ExtraMovement", s.ExtraMovement(), -1},
        {"Discipline", s.Discipline(), 1},
        {"SkillCooldown", s.SkillCooldown(), true},
        {"EnhancedExploration", s.EnhancedExploration(), true},
        {"NarrativeEvent", s.NarrativeEvent(), false},
        {"GlyphEvent", s.GlyphEvent(), false},
        {"NoctrineModifier", s.NoctrineModifier(), 25},
        {"Canticle", s.Canticle(), 5},
    };
    for (const auto& w : written) EXPECT_EQ(w.actual, w.expected) << w.field;
    // Of the start values only the difficulty follows the validation: StartCanticle stays 3
    // although Canticle is now 5.
    const struct {
        const char* field;
        int actual, expected;
    } kept[] = {
        {"StartAvailableWeapon", s.StartAvailableWeapon(), 2}, {"StartAoeWeapon", s.StartAoeWeapon(), false},
        {"StartNoctrineStart", s.StartNoctrineStart(), 150},   {"StartCanticle", s.StartCanticle(), 3},
        {"Awakening", s.Awakening(), true},                    {"ForgewrightLife", s.ForgewrightLife(), 20},
        {"TechWeaponOne", s.TechWeaponOne(), true},            {"AvailableWeapon", s.AvailableWeapon(), 2},
        {"AoeWeapon", s.AoeWeapon(), false},                   {"NoctrineStart", s.NoctrineStart(), 150},
        {"IronmanMod", s.IronmanMod(), false},                 {"Permadeath", s.Permadeath(), true},
        {"SchismarDlc", s.SchismarDlc(), true},
    };
    for (const auto& k : kept) EXPECT_EQ(k.actual, k.expected) << k.field;
    // Shows that Snapshot does notice a validation, so the equality checks of the other test can
    // really fail.
    EXPECT_NE(Snapshot(s), before);

    // A removed subscriber hears nothing more; the callback still runs.
    UIWindowDifficultySettings::OnSettingsUpdated.Remove(subscriber);
    window->BtnValidate();
    EXPECT_EQ(order, (std::vector<std::string>{"updated", "validate", "validate"}));
}

// Escape validates the window (its legend puts validation on cancel); the one release acts once,
// though the validation opens a window whose own button also listens to Escape.
TEST_F(UIWindowDifficultySettingsTest, ReleasingEscapeValidatesOnce)
{
    StartCampaign(Data{});
    int cancels = 0;
    // The warning opens inside the validation callback, while the Escape release is still being
    // handled, so its cancel button would react too if the release were not used up.
    window->Setup([this] { ++closes; }, [&] {
        ++validations;
        // The pause menu's stand-in: a window with an Escape button of its own.
        manager->Open<UIWindowWarning>()->Setup("Paused", "", [&] { ++cancels; }, {});
    });
    Open();
    // Gives the validation something to write, so the record can prove that Escape validated and
    // did not merely close.
    Click("Difficulty/BtnNext");
    Key(Engine::KeyCode::Escape);
    // Leaves two more frames for a late second reaction to show before the counts are checked.
    Ticks(2);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(cancels, 0) << "one release acts once";
    EXPECT_EQ(Campaign().Difficulty(), DIFFICULTY::HARD);
    EXPECT_FALSE(window->IsOpen());
    // The second Escape reaches the warning's button. This proves the button does listen, which
    // gives the zero above its meaning.
    Key(Engine::KeyCode::Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(validations, 1);
}

// The mid-campaign notice shows outside the hub; the achievement warning covers the whole record,
// options this window cannot change included; each mark follows its rule.
TEST_F(UIWindowDifficultySettingsTest, NoticesAndMarksFollowTheStateAndTheRecord)
{
    Data options;
    options.awakening = false;
    StartCampaign(options);
    const struct {
        const GameStateConfig::State* state;
        bool notice;
    } states[] = {{&GameStateConfig::meta, false}, {&GameStateConfig::dungeon, true}, {&GameStateConfig::mainMenu, true}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.notice);
        GameStateConfig::Current(*s.state);
        Open();
        EXPECT_EQ(Shown("SettingsWarning"), s.notice);
        EXPECT_TRUE(Shown("AchievementWarning")) << "awakening off, though no control here changes it";
        CloseWindow();
    }
    GameStateConfig::Current(GameStateConfig::meta);

    // The rows that carry a mark. The window's five other options, such as Difficulty and
    // Discipline, are not among them.
    const char* marked[] = {"AwakeningRoom", "AwakeningTurn", "ExtraVexil", "VexilLife", "ExtraFight",
                            "NarrativeEvent", "GlyphEvent", "NoctrineModifier", "Canticle"};
    Open();
    // The general warning is on here while every mark is off: a mark answers for its own row, the
    // warning for the whole record.
    for (const char* row : marked) EXPECT_FALSE(Shown(std::string(row) + "/AchievementsDisabled")) << row;
    CloseWindow();
    // Set straight in the record, as the window has no control for it. Otherwise the warning would
    // already be up before each case's click.
    Campaign().Awakening(true);

    const struct {
        const char* row;
        const char* action;
    } cases[] = {
        {"AwakeningRoom", "AwakeningRoom/BtnPrev"}, {"AwakeningTurn", "AwakeningTurn/BtnPrev"},
        {"ExtraVexil", "ExtraVexil/BtnPrev"},       {"VexilLife", "VexilLife/BtnPrev"},
        {"ExtraFight", "ExtraFight/BtnPrev"},       {"NarrativeEvent", "NarrativeEvent"},
        {"GlyphEvent", "GlyphEvent"},               {"NoctrineModifier", "NoctrineModifier/BtnNext"},
        {"Canticle", "Canticle/BtnNext"},
    };
    // Each case makes one step in the direction that disables achievements, then checks all nine
    // marks, so a mark lit on the wrong row fails as well. Closing without validating drops the
    // step, and the next case starts from the same record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Open();
        EXPECT_FALSE(Shown("AchievementWarning"));
        Click(c.action);
        EXPECT_TRUE(Shown("AchievementWarning"));
        for (const char* row : marked) {
            EXPECT_EQ(Shown(std::string(row) + "/AchievementsDisabled"), std::string(row) == c.row) << row;
        }
        CloseWindow();
    }
}

// The three modifier labels per difficulty, as the new-game panel shows them (enemy strength in
// inverted colours); a difficulty outside the four leaves them.
TEST_F(UIWindowDifficultySettingsTest, ModifierLabelsFollowTheDifficulty)
{
    Data options;
    // Starting on the lowest level lets one click on BtnNext per case walk through all four.
    options.difficulty = DIFFICULTY::CASUAL;
    StartCampaign(options);
    Open();
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color& up = ColorConstant::upData;
    const Engine::Color& down = ColorConstant::downData;
    // The amount is passed without a sign; the direction lies in the choice of term. A quarter
    // less is downTerm(25), not downTerm(-25).
    auto upTerm = [](int v) {
        return Cindral::Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_NewGame_Up_Modifier", {v});
    };
    auto downTerm = [](int v) {
        return Cindral::Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_NewGame_Down_Modifier", {v});
    };
    struct Expected {
        std::string text;
        Engine::Color color;
    };
    // Colours speak for the player, terms for the number. On HARD the enemies gain 25, so the "up"
    // term comes in the "down" colour; on CASUAL it is the reverse. No change is white.
    const struct {
        DIFFICULTY difficulty;
        Expected life, enemies, fights;
    } cases[] = {
        {DIFFICULTY::CASUAL, {downTerm(25), up}, {downTerm(25), up}, {"+0", white}},
        {DIFFICULTY::NORMAL, {upTerm(0), white}, {upTerm(0), white}, {"+0", white}},
        {DIFFICULTY::HARD, {upTerm(25), down}, {upTerm(25), down}, {"+1", down}},
        {DIFFICULTY::IMPOSSIBLE, {upTerm(50), down}, {upTerm(50), down}, {"+1", down}},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.difficulty));
        // The campaign starts on the first level; the option steps up to each of the others.
        if (!first) Click("Difficulty/BtnNext");
        first = false;
        // Stops the test at once, since a missed step would put every later case one level off.
        ASSERT_EQ(window->Options().difficulty, c.difficulty);
        const std::pair<const char*, const Expected*> labels[] = {
            {"VexilLife/Modifier", &c.life}, {"ExtraVexil/Modifier", &c.enemies}, {"ExtraFight/Modifier", &c.fights}};
        for (const auto& [path, expected] : labels) {
            SCOPED_TRACE(path);
            EXPECT_EQ(LabelAt(path)->Text(), expected->text);
            EXPECT_TRUE(SameColor(LabelAt(path)->GetColor(), expected->color));
        }
    }
    // If both terms gave the same text, the label checks could not tell a rise from a drop.
    EXPECT_NE(upTerm(25), downTerm(25));
    // Called directly because no choice offers 7. The labels must keep the values of IMPOSSIBLE,
    // the last level stepped to.
    window->DifficultyChange({7, "", "", ""});
    EXPECT_EQ(LabelAt("ExtraFight/Modifier")->Text(), "+1");
    EXPECT_EQ(LabelAt("VexilLife/Modifier")->Text(), upTerm(50));
}

// Bad content and odd values: a missing option is reported by name and its value written back as
// the campaign has it, an option without choices leaves its field, a value no choice holds shows
// the first choice and is kept until the player steps it; the rest of the window works.
TEST_F(UIWindowDifficultySettingsTest, MissingOptionsAndOddValuesLeaveTheirFields)
{
    Data options;
    options.canticle = 1;
    options.awakeningTurn = 2;
    options.awakeningRoom = 7;
    StartCampaign(options);
    // Both changes come before Open, because the window looks up its options and reports a missing
    // one while opening. From here on Row("Canticle") finds nothing either.
    Row("Canticle")->SetName("CanticleGone");
    Option("AwakeningTurn")->choices.clear();

    Open();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"optCanticle", "Canticle"}), 1);
    // No choice holds 7, so the first one is displayed, with the text "1", while the working copy
    // keeps 7.
    EXPECT_EQ(Option("AwakeningRoom")->index, 0);
    EXPECT_EQ(LabelAt("AwakeningRoom/TxtData")->Text(), "1");
    EXPECT_FALSE(Shown("AwakeningTurn/BtnPrev"));
    EXPECT_FALSE(Shown("AwakeningTurn/BtnNext"));
    // An ordinary option still steps and is written, although three others are in an odd state.
    Click("ExtraVexil/BtnNext");
    Click("Validate");
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(Campaign().Canticle(), 1);
    EXPECT_EQ(Campaign().AwakeningTurn(), 2);
    EXPECT_EQ(Campaign().AwakeningRoom(), 7) << "kept until stepped";
    EXPECT_EQ(Campaign().ExtraVexil(), 25);
    CloseWindow();

    Open();
    // The step starts from the choice on display, not from the stored 7: index 0 moves to index 1,
    // whose value is 2.
    Click("AwakeningRoom/BtnNext");
    Click("Validate");
    EXPECT_EQ(Campaign().AwakeningRoom(), 2);
}

// Without a running campaign: an error, the defaults on show, and a validation that writes and
// announces nothing (the callback still runs, so the screen can go back to its menu).
TEST_F(UIWindowDifficultySettingsTest, WithoutACampaignItShowsTheDefaultsAndWritesNothing)
{
    // The premise of the test: a campaign left over from an earlier one would make everything
    // below meaningless.
    ASSERT_EQ(SaveManager::Get(), nullptr);
    int announced = 0;
    UIWindowDifficultySettings::OnSettingsUpdated.Add([&](Settings&) { ++announced; });
    Open();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"no campaign"}), 1);
    const Data defaults = Data::Default();
    EXPECT_EQ(Option("Difficulty")->Current()->data, int(defaults.difficulty));
    EXPECT_EQ(Option("Canticle")->Current()->data, defaults.canticle);
    EXPECT_EQ(Option("ExtraMovement")->Current()->data, defaults.extraMovement);
    EXPECT_TRUE(Row("NarrativeEvent")->GetComponent<Engine::Toggle>()->IsOn());
    EXPECT_FALSE(Shown("AchievementWarning"));
    // The options can still be stepped without a campaign, so the validation has a changed value
    // that it must not write.
    Click("Canticle/BtnNext");
    Click("Validate");
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(validations, 1);
    // Validating must not create a campaign either. The error counted next is separate from the
    // one logged on opening.
    EXPECT_EQ(SaveManager::Get(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"nothing was written"}), 1);
}

} // namespace

// The window as a player sees it in a mission (the notice up), with one option that disables
// achievements, photographed into a 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR names,
// else in the test's own.
TEST_F(UIWindowDifficultySettingsTest, TheWindowIsPhotographedAsShown)
{
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    // An unset variable gives a null pointer, which must be tested before its first character is
    // read. An empty value counts as unset.
    const fs::path into = wanted && *wanted ? fs::path(wanted) : folder.Path() / "shots";
    fs::create_directories(into);
    Data options;
    options.difficulty = DIFFICULTY::HARD;
    // Raises the achievement warning without touching any row of the window.
    options.awakening = false;
    StartCampaign(options);
    GameStateConfig::Current(GameStateConfig::dungeon);
    Open();
    Ticks(30);
    const fs::path file = into / "windows-difficulty-headless.png";
    // The folder may be kept between runs, and a picture from an earlier one would satisfy the
    // checks below even if nothing were captured now.
    fs::remove(file);
    // The capture is requested first and a frame is run after it; the file is read once that frame
    // is done.
    app->Render().CaptureScreenshotTo(file);
    Ticks(1);
    const auto picture = Engine::RenderContent::ReadPng(file, "windows-difficulty-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    // The size must match the resolution set by the fixture. The contents are left for a person to
    // look at, as no pixel is compared.
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}
