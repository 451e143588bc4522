#include "ReportWindowFixture.h"

#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdEndMissionActivityGauge.h"
#include "hub/UIStarholdEndMissionAwakeningGauge.h"
#include "hub/UIStarholdEndMissionForgewrightItem.h"
#include "hub/UIStarholdEndMissionTroopItem.h"
#include "hub/UIStarholdEndMissionVexilItem.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "saves/SaveDataStarholdSettings.h"
#include "ui/UIPrefabContainer.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/hud/HUDEntityLife.h"
#include "platform/ui/Label.h"
#include "ui/battle/UIObjective.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace ReturnSequenceTests {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Brasswick::Engine::LogType;
using DEVICE = ControllerManager::CONTROLLER_TYPE;

template <class T>
std::vector<T*> ItemsOf(Cindral::Dungeon::UI::UIPrefabContainer* container)
{
    std::vector<T*> items;
    container->OnEach<T>([&](T& item) { items.insert(items.begin(), &item); });
    return items;
}

bool Shown(Engine::GameObject* object) { return object && object->ActiveSelf(); }

// What is tested: the payment on confirm, each term stored through the currency setter in its
// order, from 100: a win pays the objective's 125, the 50 collected, the troops' 20, the
// enemies' 30 and the commanders' -300, and unlocks both promised blueprints even when the
// mouse closed the report before its rewards showed; a loss with nothing collected shows no
// counter, pays only the troop, enemy and commander terms (the last one held at 0), and unlocks
// nothing. Either way the run leaves the campaign once the window has closed, and the rest of
// the return goes on.
struct PaymentCase {
    const char* what;
    MISSION_STATE state;
    int earned;
    bool closeAtOnce;
    std::vector<int> stored;
    bool unlocks;
    friend void PrintTo(const PaymentCase& c, std::ostream* out) { *out << c.what; }
};

class ReportPaymentTest : public ReportWindowTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(ReportPaymentTest, ConfirmPaysEachTermInOrder)
{
    const PaymentCase& c = GetParam();
    Hub::StarholdConfig::ResourceDataOwned(100);
    auto run = PaidRun(c.state, c.earned);
    Hub::UIStarholdRewardWindow* report = EnterOnReport(run);
    ASSERT_NE(report, nullptr);
    if (c.closeAtOnce) {
        TickFrames(*app, 2);
        EXPECT_FALSE(Shown(report->Group("Rewards"))) << "closed before the rewards showed";
    } else {
        ASSERT_TRUE(Until([report] { return report->Filled(); }, 40.0f));
        EXPECT_FALSE(Shown(report->CostHandlerMission()->GetGameObject())) << "nothing collected, no counter";
    }
    EXPECT_THAT(stored, IsEmpty()) << "nothing is paid before the confirm";
    EXPECT_EQ(Hub().currentDeployment, run) << "the run stays current while it is reported";

    report->Validate();
    ASSERT_TRUE(Until([this] { return !ReportOpen(); }));
    EXPECT_THAT(stored, ElementsAreArray(c.stored));
    for (const auto& blueprint : promised) {
        EXPECT_EQ(Hub().tech->IsBlueprintUnlocked(blueprint.get()), c.unlocks) << blueprint->name;
    }
    EXPECT_EQ(Hub().currentDeployment, nullptr);
    Drive();
    EXPECT_FALSE(Hub::UIStarhold::IsLocked());
    // The last announcement's close has dropped the temporary layer before the autosave.
    EXPECT_EQ(Steps().back(), "autosave");
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Report, ReportPaymentTest,
    ::testing::Values(PaymentCase{"won", MISSION_STATE::SUCCESS, 50, true, {225, 275, 295, 325, 25}, true},
                      PaymentCase{"lost", MISSION_STATE::FAILED, 0, false, {100, 120, 150, 0}, false}),
    [](const auto& info) { return std::string(info.param.what); });

// What is tested: the panels as the report fills them, by input device: every item is built
// and shown whether the pauses are kept (mouse: a single confirm, at the end, closes) or dropped
// (gamepad, touch: the first confirm skips and mutes the one-shots until the report ends, the
// second closes): one item per commander and per troop unit, one per enemy kind with a
// definition (three kills: count 3, three times its score; the kind without one left out), the
// objective row and the status in green, the promised blueprints then the objective's currency
// (the empty entry and the objective's own blueprint left out), the counter with what was
// collected, the awakening block and the statistics with the mouse only. The scene's OK button
// confirms.
TEST_F(ReportWindowTest, ThePanelsFillWithEveryItemWhetherPausedOrSkipped)
{
    const struct {
        const char* what;
        DEVICE device;
        bool awakening;
    } cases[] = {
        {"mouse", DEVICE::MOUSE, true},
        {"mouse without the awakening", DEVICE::MOUSE, false},
        {"gamepad", DEVICE::GAMEPAD, true},
        {"touch", DEVICE::TOUCH, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Steps().clear();
        ControllerManager::SetOverrideControllerType(c.device);
        Hub().Settings().Awakening(c.awakening);
        Hub().story->OverallVexilCountdown(20);
        // The previous round's return unlocked what this one promises again, and recorded the
        // mission as done (the hub start would then drop its offer).
        Hub().tech->ClearBlueprints();
        Hub().story->missionsDone.clear();
        auto run = PaidRun(MISSION_STATE::SUCCESS, 50);
        Hub::UIStarholdRewardWindow* report = EnterOnReport(run);
        ASSERT_NE(report, nullptr);
        const bool mouse = c.device == DEVICE::MOUSE;
        EXPECT_EQ(Shown(report->Group("Awakening")), false) << "groups show as the report reaches them";
        if (!mouse) {
            report->Validate();
            EXPECT_TRUE(report->skip);
            EXPECT_TRUE(Cindral::Scene::FmodExtensions::disable);
            EXPECT_TRUE(ReportOpen()) << "the first press only skips";
        }
        float spent = 0.0f;
        ASSERT_TRUE(Until([&] { return report->Filled() || ((spent += 0.05f), false); }, 40.0f));
        if (mouse) {
            EXPECT_GT(spent, 8.0f) << "the pauses are kept";
        } else {
            EXPECT_LT(spent, 1.0f) << "every pause dropped";
        }
        EXPECT_FALSE(Cindral::Scene::FmodExtensions::disable) << "the mute ends with the report";

        const auto commanders = ItemsOf<Hub::UIStarholdEndMissionForgewrightItem>(report->ForgewrightContainer());
        ASSERT_EQ(commanders.size(), 3u);
        for (auto* item : commanders) {
            EXPECT_TRUE(Shown(item->GetGameObject()) && Shown(item->Container()));
            EXPECT_EQ(item->Malus(), -100);
            ASSERT_NE(item->LifeBar(), nullptr);
            EXPECT_EQ(item->LifeBar()->HealthText()->Text(), std::to_string(item->LifeMax() - 10)) << "the bar shows the life left";
        }
        const auto troops = ItemsOf<Hub::UIStarholdEndMissionTroopItem>(report->TroopContainer());
        ASSERT_EQ(troops.size(), 3u);
        EXPECT_EQ(troops[0]->Refund() + troops[1]->Refund() + troops[2]->Refund(), 20);
        EXPECT_EQ(troops[2]->Life(), 0);
        const auto vexils = ItemsOf<Hub::UIStarholdEndMissionVexilItem>(report->VexilContainer());
        ASSERT_EQ(vexils.size(), 1u);
        EXPECT_EQ(vexils[0]->Kind(), KIND::VEXIL_WARRIOR);
        EXPECT_EQ(vexils[0]->Kills(), 3);
        EXPECT_EQ(vexils[0]->Counter(), 30);

        EXPECT_EQ(report->Objective()->Outcome(), Cindral::Dungeon::UI::UIObjective::OUTCOME::SUCCESS);
        EXPECT_FALSE(report->Objective()->Text().empty());
        EXPECT_EQ(report->LabelMissionStatus()->LaunchedText(), "Mission accomplished");
        std::size_t lines = 0;
        for (std::size_t i = 0; i < report->RewardContainer()->ChildCount(); ++i) {
            Engine::GameObject* line = report->RewardContainer()->GetChild(i);
            if (line->IsDestroyPending()) continue;
            ++lines;
            EXPECT_TRUE(line->ActiveSelf());
        }
        EXPECT_EQ(lines, 3u) << "two promised blueprints and the objective's currency";
        EXPECT_TRUE(Shown(report->CostHandlerMission()->GetGameObject()));
        EXPECT_EQ(report->CostHandlerMission()->cost, 50);
        EXPECT_EQ(Shown(report->Group("Awakening")), c.awakening);
        EXPECT_EQ(Shown(report->ActivityGauge()->GetGameObject()), c.awakening);
        EXPECT_EQ(Shown(report->Group("Statistics")), mouse);
        if (c.awakening) {
            TickSeconds(*app, 2.0f);
            EXPECT_EQ(report->AwakeGauge()->Value(), 23) << "raised by the run's three levels";
            EXPECT_EQ(report->ActivityGauge()->Level(), 0);
        }

        // The confirm is the scene's OK button.
        Engine::GameObject* ok = report->GetGameObject()->FindChild("Validate");
        ASSERT_NE(ok, nullptr);
        ok->GetComponent<Engine::Button>()->OnClick().Invoke();
        EXPECT_TRUE(Until([this] { return !ReportOpen(); }));
        Drive();
        EXPECT_EQ(Hub().currentDeployment, nullptr);
        LeaveHub();
    }
}

// What is tested: permanent death at the confirm: the commanders who died leave the team and the
// return goes on while one is left; with none left the permanent-defeat window follows; without
// permanent death the dead stay.
TEST_F(ReportWindowTest, PermanentDeathRemovesTheDeadAtTheConfirm)
{
    const struct {
        const char* what;
        bool permadeath;
        int commanders;
        std::vector<bool> dead;
        std::size_t left;
        bool campaignEnds;
    } cases[] = {
        {"one of three dies", true, 3, {false, true, false}, 2, false},
        {"the only one dies", true, 1, {true}, 0, true},
        {"without permanent death", false, 1, {true}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Steps().clear();
        Hub().Settings().Permadeath(c.permadeath);
        Hub().team->forgewrightsData.clear();
        for (int i = 0; i < c.commanders; ++i) Hub().team->forgewrightsData.push_back(Commander());
        auto run = Run("Mission_Morkhal_01", MISSION_STATE::FAILED);
        run->forgewrightResult.clear();
        std::vector<std::shared_ptr<Hub::ForgewrightData>> survivors;
        for (int i = 0; i < c.commanders; ++i) {
            const auto& commander = Hub().team->forgewrightsData[static_cast<std::size_t>(i)];
            const bool dead = c.dead[static_cast<std::size_t>(i)];
            run->forgewrightResult.push_back({commander, {dead ? 0 : 5, dead}});
            if (!dead || !c.permadeath) survivors.push_back(commander);
        }
        Hub::UIStarholdRewardWindow* report = EnterOnReport(run);
        ASSERT_NE(report, nullptr);
        report->Validate();
        EXPECT_THAT(Hub().team->forgewrightsData, ElementsAreArray(survivors));
        EXPECT_EQ(Hub().team->forgewrightsData.size(), c.left);
        const auto steps = Drive();
        const bool ended = std::any_of(steps.begin(), steps.end(),
                                       [](const std::string& s) { return s.rfind("permadeath", 0) == 0; });
        EXPECT_EQ(ended, c.campaignEnds);
        LeaveHub();
    }
}

// What is tested: a report is paid once per opening, however many closes reach it; an
// opening without a run warns, closes at once, pays nothing and leaves the campaign's current
// run alone.
TEST_F(ReportWindowTest, PaidOncePerOpeningAndNothingWithoutARun)
{
    Hub::StarholdConfig::ResourceDataOwned(100);
    Hub::UIStarholdRewardWindow* report = EnterOnReport(PaidRun(MISSION_STATE::FAILED, 0));
    ASSERT_NE(report, nullptr);
    UIWindowManager* manager = Hub::UIStarholdWindow::Manager();
    // The confirm's close through the manager, a second one, and a close of the window itself
    // while the first is under way.
    report->Validate();
    manager->Close();
    Engine::Routine direct = report->Close();
    for (int frame = 0; frame < 60 && direct.MoveNext(); ++frame) app->Tick();
    ASSERT_TRUE(Until([this] { return !ReportOpen(); }));
    EXPECT_THAT(stored, ElementsAreArray({100, 120, 150, 0}));
    Drive();

    stored.clear();
    auto kept = Run("Mission_Morkhal_01", MISSION_STATE::SUCCESS);
    Hub().currentDeployment = kept;
    const int warnings = log.Count(LogType::Warning, {"UIStarholdRewardWindow"});
    ASSERT_NE(Hub::UIStarholdWindow::OpenReward(nullptr), nullptr);
    TickFrames(*app, 3);
    EXPECT_TRUE(Until([this] { return !ReportOpen() && !Hub::UIStarhold::IsLocked(); }, 1.0f));
    EXPECT_FALSE(Hub::UIStarhold::IsLocked());
    EXPECT_THAT(stored, IsEmpty());
    EXPECT_EQ(Hub().currentDeployment, kept);
    EXPECT_EQ(log.Count(LogType::Warning, {"UIStarholdRewardWindow"}), warnings + 1);
}

// What is tested: a run left before its report was confirmed stays the campaign's current run in
// the save: loaded again, it is reported and paid once, then never again.
TEST_F(ReportWindowTest, ARunQuitBeforeItsConfirmIsReportedAndPaidOnceAfterLoading)
{
    Hub().currentDeployment = Run("Mission_Sethnar_01", MISSION_STATE::SUCCESS);
    SaveAndLoad();
    const int index = campaign->data.index;
    EnterHub();
    ASSERT_TRUE(Until([this] { return ReportOpen(); }));
    // The game is left with the report open.
    LeaveHub(false);
    EXPECT_TRUE(Cindral::Saves::SaveManager::GetAutoSaveStates().empty());

    Cindral::Saves::SaveResult result;
    Cindral::Saves::SaveManager::Load(index, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    campaign = Cindral::Saves::SaveManager::Get(index);
    ASSERT_NE(Hub().currentDeployment, nullptr);
    const int before = Hub::StarholdConfig::ResourceDataOwned();
    EnterHub();
    ASSERT_TRUE(Until([this] { return ReportOpen(); }));
    stored.clear();
    Report()->Validate();
    Drive();
    EXPECT_EQ(stored.size(), 5u) << "the objective's currency and the four terms, once";
    EXPECT_GT(Hub::StarholdConfig::ResourceDataOwned(), before);
    EXPECT_EQ(Hub().currentDeployment, nullptr);
    EXPECT_EQ(Hub().deployments.size(), 1u);

    stored.clear();
    Steps().clear();
    LeaveHub(false);
    EnterHub();
    const auto steps = Drive();
    EXPECT_TRUE(std::none_of(steps.begin(), steps.end(), [](const std::string& s) { return s.rfind("reward", 0) == 0; }));
    EXPECT_THAT(stored, IsEmpty());
}

} // namespace
} // namespace ReturnSequenceTests

namespace ReturnSequenceTests {
namespace {

// The report of a won run as the player sees it with a mouse, once filled, photographed into a
// 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR names, else in the temporary folder.
TEST_F(ReportWindowTest, TheReportOfAWonRunIsPhotographedAsShown)
{
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const std::filesystem::path into =
        wanted && *wanted ? std::filesystem::path(wanted) : std::filesystem::temp_directory_path() / "cindral-shots";
    std::filesystem::create_directories(into);
    Hub().Settings().Awakening(true);
    Hub().story->OverallVexilCountdown(20);
    auto run = PaidRun(MISSION_STATE::SUCCESS, 50);
    // A run with its statistics, for the counters to show something.
    run->stats->clicks = 184;
    run->stats->steps = 42.4f;
    run->stats->attacks = 9;
    run->stats->damages = 63;
    run->stats->deaths = 1;
    run->stats->pvLost = 27;
    run->stats->playedTurns = 7;
    run->stats->discoveredRooms = 4;
    run->stats->battleTime = 754.25f;
    Hub::UIStarholdRewardWindow* report = EnterOnReport(run);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(Until([report] { return report->Filled(); }, 40.0f));
    TickSeconds(*app, 2.0f);

    const std::filesystem::path file = into / "report-headless.png";
    std::filesystem::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "report-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}

} // namespace
} // namespace ReturnSequenceTests
