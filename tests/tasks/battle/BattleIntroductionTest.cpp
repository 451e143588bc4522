#include "support/BattleActionFixture.h"

#include "../InputSlotNames.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepCameraSetCinematicZoom.h"
#include "blackbox/StepCameraZoomTo.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/StoryLibrary.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanShieldDataBase.h"
#include "entities/VexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelCrawlithDataBase.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenantDataBase.h"
#include "framework/camera/CameraContainer.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "saves/SaveDataStarholdBattle.h"
#include "tasks/battle/TaskBattleDialogCrawlithSpawn.h"
#include "tasks/battle/TaskBattleDialogPopup.h"
#include "tasks/battle/TaskBattleDialogRevenantInvisible.h"
#include "tasks/battle/TaskBattleDialogSepulchanShieldCounterAttack.h"
#include "tasks/battle/TaskBattleDialogUnitStart.h"
#include "timelines/StepHUDINodeTextInfoHide.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryDialog.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BattleIntroductionTests {
using namespace BattleActionTests;
namespace {

using Battle::Tasks::TaskBattleDialogPopup;
using Brasswick::Input::InputManager;
using Saved = Cindral::Saves::SaveDataStarholdBattle;
using TaskPtr = std::shared_ptr<Blackbox::Tasks::ITask>;

// Holds the timeline for a while, as a presentation still playing does.
class Hold : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(1.0f));
        co_return;
    }
};

// The battle of the action tests, its camera rig shown and turned to a yaw of 100, the unit
// control on input slot 0, a campaign save with every introduction still to play, and the
// dialogue read by the player as soon as it shows.
class BattleIntroductionTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        UseSaveWithVexilLife(0);
        battle = Saved::GetDefault();
        Cindral::Saves::SaveManager::Get()->dataStarhold->battle = battle;
        camera = Battle::BattleManager::ContainerCamera();
        ASSERT_NE(camera, nullptr);
        Turn(100.0f);
        ASSERT_TRUE(InputManager::IsInitialized());
        InputManager::SetContext<Cindral::Dungeon::UI::InputContextControlUnit>(0);
        dialogue = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIDungeonDialogStoryManager>();
        ASSERT_NE(dialogue, nullptr);
        lanes.Describe<Timelines::StepUIStoryMainShow>([](const Timelines::StepUIStoryMainShow& step) {
            std::string text;
            for (const auto& message : step.GetMessages()) text += (text.empty() ? "" : " ") + message.text;
            return text;
        });
        lanes.Describe<Blackbox::Steps::StepCameraZoomTo>([](const Blackbox::Steps::StepCameraZoomTo& step) {
            return LaneReader::Number(step.GetZoom()) + " over " + LaneReader::Number(step.GetDuration());
        });
        lanes.Describe<Blackbox::Steps::StepCameraRotateYTo>([](const Blackbox::Steps::StepCameraRotateYTo& step) {
            return LaneReader::Number(step.GetAngle()) + " over " + LaneReader::Number(step.GetDuration());
        });
        lanes.Describe<Blackbox::Steps::StepCameraSetCinematicZoom>(
            [](const Blackbox::Steps::StepCameraSetCinematicZoom& step) { return LaneReader::Number(step.GetZoom()); });
        lanes.Describe<Timelines::StepHUDINodeTextInfoHide>(
            [](const Timelines::StepHUDINodeTextInfoHide& step) { return step.GetNodeName(); });
    }

    // The camera at rest at that yaw: the turns and zooms of earlier introductions played out first.
    void Turn(float yaw)
    {
        Frames(60);
        camera->RotateYTo(yaw, 0.0f);
        app->Tick();
        ASSERT_NEAR(camera->GetRotationY(), yaw, 0.01f);
    }

    template <class E, class D>
    auto* Enemy(const char* definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil);
        EXPECT_NE(unit, nullptr) << definition;
        if (unit) Enlist(*unit);
        return unit;
    }

    // The task run to its end, the dialogue read whenever it shows, and its steps read; the
    // input slots seen while the dialogue was open are kept.
    std::vector<std::string> Played(TaskPtr task)
    {
        lanes.Clear();
        slotsWhileOpen.clear();
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < 3000 && (!*done || !BlackboxManager::GetTimeline()->IsEmpty()); ++frame) {
            if (dialogue->InProgress()) {
                slotsWhileOpen = InputSlotNames();
                dialogue->Validate();
            }
            lanes.Tick(*app);
        }
        EXPECT_TRUE(*done);
        return Texts();
    }

    // The texts read, a camera centring by its point, tolerance and whether it is instant.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : lanes.All()) {
            std::string text = entry.Text();
            if (entry.kind == "StepCameraCenter") text = text.substr(0, text.find(" speed")) + (entry.instant ? " instant" : "");
            texts.push_back(text);
        }
        return texts;
    }

    static std::string Messages(std::shared_ptr<::Cindral::UI::StoryDialog> Entities::StoryLibrary::*dialog)
    {
        const auto& found = Entities::StoryLibrary::Instance()->*dialog;
        EXPECT_NE(found, nullptr);
        std::string text;
        if (found) {
            for (const auto& message : found->messages) text += (text.empty() ? "" : " ") + message.text;
        }
        return "StepUIStoryMainShow " + text;
    }
    static std::string Centre(Entities::INode* unit)
    {
        return "StepCameraCenter " + LaneReader::Vector(unit->GetCenterPosition()) + " tolerance 0 instant";
    }
    // The introduction's steps of one unit, as queued in order.
    static std::vector<std::string> Introduction(Entities::INodeControllable* unit, const std::string& messages, float pivotYaw)
    {
        return {"StepFmodEventPlayOneShot event:/SFX/M_Sfx_zoom_sur_Ennemies",
                Centre(unit),
                "StepCameraZoomTo 0 over 1",
                "StepCameraRotateYTo " + LaneReader::Number(pivotYaw + 160.0f) + " over 1",
                "StepHUDINodeTextInfoShow " + Cindral::Config::NodeName::Of(unit) + " -1 | 1: " +
                    dynamic_cast<Entities::INodeDestroyable*>(unit)->GetName() + " (1, 1, 1, 1)",
                messages,
                "StepHUDINodeTextInfoHide " + Cindral::Config::NodeName::Of(unit)};
    }
    static float PivotYaw(Entities::INode* unit)
    {
        return unit->GetPivot() ? unit->GetPivot()->GetTransform().EulerAngles().y : 0.0f;
    }
    // The steps of the introductions only: from the zoom sound on, the camera's and the dialog's.
    static std::vector<std::string> Kept(const std::vector<std::string>& all)
    {
        std::vector<std::string> kept;
        for (const std::string& text : all) {
            for (const char* kind : {"StepFmodEventPlayOneShot", "StepCameraCenter", "StepCameraZoomTo", "StepCameraRotateYTo",
                                     "StepCameraSetCinematicZoom", "StepHUDINodeTextInfoShow", "StepHUDINodeTextInfoHide",
                                     "StepUIStoryMainShow"}) {
                if (text.rfind(std::string(kind) + " ", 0) == 0 || text == kind) {
                    kept.push_back(text);
                    break;
                }
            }
        }
        return kept;
    }
    // The phantom's introduction with that dialog, from a cinematic zoom of 3 and a yaw of 100:
    // the zoom of -6 around it and 3 again before its name is hidden, then the camera's return.
    std::vector<std::string> PhantomIntroduction(Entities::INodeControllable* phantom,
                                                 std::shared_ptr<::Cindral::UI::StoryDialog> Entities::StoryLibrary::*dialog)
    {
        auto steps = Introduction(phantom, Messages(dialog), PivotYaw(phantom));
        steps.insert(steps.begin() + 1, "StepCameraSetCinematicZoom -6");
        steps.insert(steps.end() - 1, "StepCameraSetCinematicZoom 3");
        steps.insert(steps.end(), {"StepCameraRotateYTo 225 over 0",
                                   "StepCameraZoomTo " + LaneReader::Number(camera->GetAvgZoom()) + " over 1"});
        return steps;
    }
    std::vector<std::string> Ended()
    {
        std::vector<std::string> ended;
        const std::vector<std::pair<const char*, Saved::State Saved::*>> fields{
            {"warrior", &Saved::dialogVexilWarriorStart},
            {"mite", &Saved::dialogSpindrelMiteStart},
            {"shield", &Saved::dialogVexilSepulchanShieldStart},
            {"shield counter", &Saved::dialogVexilSepulchanShieldCounterAttack},
            {"crawlith", &Saved::dialogSpindrelCrawlithStart},
            {"crawlith spawn", &Saved::dialogSpindrelCrawlithSpawn},
            {"lord", &Saved::dialogVexilLordStart}};
        for (const auto& [name, field] : fields) {
            if ((*battle.*field)->isEnded) ended.push_back(name);
        }
        return ended;
    }

    std::shared_ptr<Saved> battle;
    Brasswick::Camera::CameraContainer* camera = nullptr;
    Cindral::Dungeon::UI::UIDungeonDialogStoryManager* dialogue = nullptr;
    std::vector<std::string> slotsWhileOpen;
};

const std::vector<std::string> kReturn{"StepCameraRotateYTo 225 over 0"};

// What is tested: the introductions at a battle's start.
// Actions: with three warriors and two mites of the enemy's (and, per row, the lord Sethnar),
// the battle-start task runs on a campaign with no introduction played, with all played, or
// with only the two kinds played. Expected: each kind not yet introduced plays once, on its
// first unit in the side query's order, then the camera comes back once; nothing at all, the
// camera untouched, when none is due; the lord has none.
TEST_F(BattleIntroductionTest, TheBattleStartIntroducesEachNewKindOnceOnItsFirstUnit)
{
    auto* second = Enemy<Entities::VexilWarrior, Entities::VexilWarriorDataBase>("Vexil Warrior", "Warrior 2", 7, 2);
    auto* third = Enemy<Entities::VexilWarrior, Entities::VexilWarriorDataBase>("Vexil Warrior", "Warrior 3", 8, 2);
    auto* mites = Enemy<Entities::VexilMite, Entities::VexilMiteDataBase>("Vexil Mite", "Mites", 9, 2);
    auto* moreMites = Enemy<Entities::VexilMite, Entities::VexilMiteDataBase>("Vexil Mite", "Mites 2", 10, 2);
    ASSERT_TRUE(second && third && mites && moreMites);
    std::vector<Entities::INodeControllable*> order;
    for (Entities::INodeControllable* unit : Cindral::Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(cindral)) {
        order.push_back(unit);
    }
    Entities::INodeControllable* firstWarrior = nullptr;
    Entities::INodeControllable* firstMites = nullptr;
    for (Entities::INodeControllable* unit : order) {
        if (!firstWarrior && dynamic_cast<Entities::NodeVexilWarrior*>(unit)) firstWarrior = unit;
        if (!firstMites && dynamic_cast<Entities::NodeMites*>(unit)) firstMites = unit;
    }
    ASSERT_TRUE(firstWarrior && firstMites);
    const bool warriorFirst = std::find(order.begin(), order.end(), firstWarrior) < std::find(order.begin(), order.end(), firstMites);
    auto warriorSteps = Introduction(firstWarrior, Messages(&Entities::StoryLibrary::dialogVexilWarriorStart), PivotYaw(firstWarrior));
    auto mitesSteps = Introduction(firstMites, Messages(&Entities::StoryLibrary::dialogSpindrelMiteStart), PivotYaw(firstMites));
    std::vector<std::string> both = warriorFirst ? warriorSteps : mitesSteps;
    const auto& then = warriorFirst ? mitesSteps : warriorSteps;
    both.insert(both.end(), then.begin(), then.end());
    both.insert(both.end(), kReturn.begin(), kReturn.end());
    both.push_back("StepCameraZoomTo " + LaneReader::Number(camera->GetAvgZoom()) + " over 1");

    struct Row {
        const char* name;
        std::function<void()> campaign;
        bool withLord;
        std::vector<std::string> expected;
        std::vector<std::string> ended;
    };
    const std::vector<Row> rows{
        {"nothing introduced yet", [] {}, false, both, {"warrior", "mite"}},
        {"the single-room test battle's campaign", [&] { battle->DisableDialog(); }, false, {},
         {"warrior", "mite", "shield", "shield counter", "crawlith", "crawlith spawn", "lord"}},
        {"both kinds met before, a named lord present", [&] {
             battle->dialogVexilWarriorStart->isEnded = true;
             battle->dialogSpindrelMiteStart->isEnded = true;
         }, true, {}, {"warrior", "mite"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        battle->SetDefaultValues();
        row.campaign();
        if (row.withLord) {
            ASSERT_NE((Enemy<Entities::VexilLordSethnar, Entities::VexilLordSethnarDataBase>("VexilLordSethnar_Default", "Sethnar", 12, 2)),
                      nullptr);
        }
        Turn(100.0f);
        const float zoom = camera->GetCurrentZoom();
        EXPECT_EQ(Kept(Played(std::make_shared<Battle::Tasks::TaskBattleDialogUnitStart>())), row.expected);
        EXPECT_EQ(Ended(), row.ended);
        if (row.expected.empty()) {
            EXPECT_NEAR(camera->GetRotationY(), 100.0f, 0.01f);
            EXPECT_NEAR(camera->GetCurrentZoom(), zoom, 0.01f);
        }
    }
}

// What is tested: one introduction's course.
// Actions: a presentation holds the timeline; the warrior's introduction starts; the player
// reads the dialog. Expected: the state is ended before anything shows; nothing is queued until
// the timeline is empty; while the dialog is open both input slots are empty, and the unit
// control comes back after; a second run shows nothing.
TEST_F(BattleIntroductionTest, OneIntroductionEndsItsStateFirstAndHoldsTheInputWhileRead)
{
    ASSERT_TRUE(Run(std::make_shared<Hold>(), 3));
    bool hasDialog = false;
    auto popup = TaskBattleDialogPopup::FromStory(warrior, &Entities::StoryLibrary::dialogVexilWarriorStart,
                                                  &Saved::dialogVexilWarriorStart, "dialogVexilWarriorStart", hasDialog);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(hasDialog);
    EXPECT_FALSE(battle->dialogVexilWarriorStart->isEnded);
    lanes.Clear();
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(popup));
    lanes.Tick(*app);
    EXPECT_TRUE(battle->dialogVexilWarriorStart->isEnded);
    EXPECT_TRUE(Kept(Texts()).empty());

    const std::vector<std::string> shown = Played(std::make_shared<Hold>());
    EXPECT_EQ(Kept(shown), Introduction(warrior, Messages(&Entities::StoryLibrary::dialogVexilWarriorStart), PivotYaw(warrior)));
    EXPECT_EQ(slotsWhileOpen, (std::vector<std::string>{"None", "None"}));
    EXPECT_EQ(InputSlotNames().front(), "ControlUnit");

    bool again = false;
    auto second = TaskBattleDialogPopup::FromStory(warrior, &Entities::StoryLibrary::dialogVexilWarriorStart,
                                                   &Saved::dialogVexilWarriorStart, "dialogVexilWarriorStart", again);
    EXPECT_FALSE(again);
    EXPECT_TRUE(Kept(Played(second)).empty());
}

// What is tested: the phantom construct's introduction changes the cinematic zoom and gives it back.
// Actions: the cinematic zoom is 3; the construct's battle-start introduction plays. Expected:
// -6 before the camera moves onto it, 3 again after the dialog.
TEST_F(BattleIntroductionTest, OnlyThePhantomZoomsTheCinematicCameraAndGivesItBack)
{
    battle->DisableDialog();
    battle->dialogSpindrelRevenantStart->isEnded = false;
    auto* phantom = Enemy<Entities::VexilSpindrelRevenant, Entities::VexilSpindrelRevenantDataBase>("VexilSpindrelRevenant_Default",
                                                                                                    "Phantom", 9, 2);
    ASSERT_NE(phantom, nullptr);
    camera->SetZoomCinematic(3.0f);
    EXPECT_EQ(Kept(Played(std::make_shared<Battle::Tasks::TaskBattleDialogUnitStart>())),
              PhantomIntroduction(phantom, &Entities::StoryLibrary::dialogSpindrelRevenantStart));
    EXPECT_FLOAT_EQ(camera->GetZoomCinematic(), 3.0f);
}

// What is tested: the phantom's introduction as it turns invisible, which no rule of the game
// starts, run on its own. Actions: the cinematic zoom is 3; the task runs for the phantom twice,
// then for a warrior. Expected: the first run plays that introduction alone (the phantom's zoom
// of -6 and back, its name, its own dialog), marks its saved state ended and swings the camera
// back; the second run and the warrior's show nothing and leave the camera alone.
TEST_F(BattleIntroductionTest, ThePhantomsInvisibilityIntroductionPlaysOnceWhenRun)
{
    battle->DisableDialog();
    battle->dialogSpindrelRevenantInvisible->isEnded = false;
    battle->dialogSpindrelRevenantStart->isEnded = false;
    auto* phantom = Enemy<Entities::VexilSpindrelRevenant, Entities::VexilSpindrelRevenantDataBase>("VexilSpindrelRevenant_Default",
                                                                                                    "Phantom", 9, 2);
    auto* other = Enemy<Entities::VexilWarrior, Entities::VexilWarriorDataBase>("Vexil Warrior", "Warrior 4", 12, 5);
    ASSERT_TRUE(phantom && other);
    camera->SetZoomCinematic(3.0f);
    using Battle::Tasks::TaskBattleDialogRevenantInvisible;
    EXPECT_EQ(Kept(Played(std::make_shared<TaskBattleDialogRevenantInvisible>(phantom))),
              PhantomIntroduction(phantom, &Entities::StoryLibrary::dialogSpindrelRevenantInvisible));
    EXPECT_TRUE(battle->dialogSpindrelRevenantInvisible->isEnded);
    EXPECT_FALSE(battle->dialogSpindrelRevenantStart->isEnded) << "the battle-start introduction is another, still to play";
    EXPECT_FLOAT_EQ(camera->GetZoomCinematic(), 3.0f);

    Turn(100.0f);
    EXPECT_TRUE(Kept(Played(std::make_shared<TaskBattleDialogRevenantInvisible>(phantom))).empty());
    battle->dialogSpindrelRevenantInvisible->isEnded = false;
    EXPECT_TRUE(Kept(Played(std::make_shared<TaskBattleDialogRevenantInvisible>(other))).empty());
    EXPECT_FALSE(battle->dialogSpindrelRevenantInvisible->isEnded);
    EXPECT_NEAR(camera->GetRotationY(), 100.0f, 0.01f);
}

// The camera's way back as a wrapper asks for it once its introductions have ended.
class CameraBack : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit CameraBack(bool hasDialog) : hasDialog(hasDialog) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        TaskBattleDialogPopup::CameraReturn(*this, hasDialog);
        co_return;
    }
    bool hasDialog;
};

// What is tested: the camera's way back after the introductions, by the yaw it was left at.
// Actions: with the camera turned to each yaw, the return runs after a moment with an
// introduction, and after one without. Expected: the yaw rounded up to the next quarter plus
// 45, at once, then the middle zoom over 1 s; nothing when no introduction played.
TEST_F(BattleIntroductionTest, TheCameraComesBackToTheNextQuarterView)
{
    struct Row {
        float yaw;
        bool hasDialog;
        std::vector<std::string> expected;
    };
    const std::string middle = "StepCameraZoomTo " + LaneReader::Number(camera->GetAvgZoom()) + " over 1";
    for (const Row& row : {Row{100.0f, true, {"StepCameraRotateYTo 225 over 0", middle}},
                           Row{180.0f, true, {"StepCameraRotateYTo 225 over 0", middle}},
                           Row{0.0f, true, {"StepCameraRotateYTo 45 over 0", middle}}, Row{100.0f, false, {}}}) {
        SCOPED_TRACE(std::to_string(row.yaw) + (row.hasDialog ? " after an introduction" : " without one"));
        Turn(row.yaw);
        EXPECT_EQ(Kept(Played(std::make_shared<CameraBack>(row.hasDialog))), row.expected);
    }
}

// What is tested: the two ability introductions.
// Actions: the construct lays its swarm and the guard counter-attacks, each twice. Expected: the
// first time each plays its own introduction (and no battle-start one); the second time nothing.
TEST_F(BattleIntroductionTest, TheAbilityIntroductionsPlayOnceEach)
{
    auto* guard = Enemy<Entities::VexilSepulchanShield, Entities::VexilSepulchanShieldDataBase>("VexilSepulchanShield_Default",
                                                                                                "Guard", 9, 2);
    auto* crawlith = Enemy<Entities::VexilSpindrelCrawlith, Entities::VexilSpindrelCrawlithDataBase>("VexilSpindrelCrawlith_Default",
                                                                                                     "Crawlith", 12, 5);
    ASSERT_TRUE(guard && crawlith);
    struct Row {
        const char* name;
        std::function<TaskPtr()> task;
        std::string messages;
        std::vector<std::string> ended;
    };
    const std::vector<Row> rows{
        {"the swarm", [&] { return std::make_shared<Battle::Tasks::TaskBattleDialogCrawlithSpawn>(crawlith); },
         Messages(&Entities::StoryLibrary::dialogSpindrelCrawlithSpawn), {"crawlith spawn"}},
        {"the counter-attack", [&] { return std::make_shared<Battle::Tasks::TaskBattleDialogSepulchanShieldCounterAttack>(guard); },
         Messages(&Entities::StoryLibrary::dialogVexilSepulchanShieldCounterAttack), {"shield counter", "crawlith spawn"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto first = Kept(Played(row.task()));
        EXPECT_EQ(std::count(first.begin(), first.end(), row.messages), 1);
        EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const std::string& s) { return s.rfind("StepUIStoryMainShow", 0) == 0; }), 1);
        EXPECT_EQ(Ended(), row.ended);
        EXPECT_TRUE(Kept(Played(row.task())).empty());
    }
}

// The same battle on a 1280x720 screen.
class BattleIntroductionPhotoTest : public BattleIntroductionTest {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Screen::SetResolution(1280, 720, false);
        Brasswick::Engine::Screen::Resized(1280, 720);
        BattleIntroductionTest::SetUp();
    }
    void TearDown() override
    {
        BattleIntroductionTest::TearDown();
        Brasswick::Engine::Screen::Reset();
    }
};

// What is tested: the first meeting as the player sees it.
// Actions: the battle-start introductions run; once the warrior's dialog is open and the camera
// has swung onto it, the screen is photographed into "battle-introduction-headless.png" (in the
// folder CINDRAL_SCREENSHOT_DIR names, else the test's own). Expected: the photo is written while
// the dialog shows.
TEST_F(BattleIntroductionPhotoTest, TheFirstMeetingIsPhotographedAsShown)
{
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    const fs::path file = into / "battle-introduction-headless.png";
    fs::remove(file);

    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<Battle::Tasks::TaskBattleDialogUnitStart>(), done));
    int open = 0;
    for (int frame = 0; frame < 900 && open < 150; ++frame) {
        app->Tick();
        if (dialogue->InProgress()) ++open;
    }
    ASSERT_TRUE(dialogue->InProgress());
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    EXPECT_TRUE(fs::exists(file));
    for (int frame = 0; frame < 3000 && !*done; ++frame) {
        if (dialogue->InProgress()) dialogue->Validate();
        app->Tick();
    }
    EXPECT_TRUE(*done);
}

} // namespace
} // namespace BattleIntroductionTests
