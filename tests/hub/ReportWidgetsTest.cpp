// The report's widgets on their shipped templates, in the hub a run came back to: commander,
// troop and enemy items with their portraits, life bars, counters, tweens and sounds; the two
// awakening gauges; the statistic counters and their dispatcher; and items that cannot be
// filled.

#include "ReportWindowFixture.h"

#include "support/BrokenTemplates.h"

#include "entities/EntityControllableDataBase.h"
#include "hub/ForgewrightInfo.h"
#include "hub/StatsContainer.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdEndMissionActivityGauge.h"
#include "hub/UIStarholdEndMissionAwakeningGauge.h"
#include "hub/UIStarholdEndMissionForgewrightItem.h"
#include "hub/UIStarholdEndMissionStat.h"
#include "hub/UIStarholdEndMissionStatsDispatcher.h"
#include "hub/UIStarholdEndMissionTroopItem.h"
#include "hub/UIStarholdEndMissionVexilItem.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/UIPrefabContainer.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/hud/HUDEntityLife.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace ReturnSequenceTests {
namespace {

using Brasswick::Engine::LogType;
using DEVICE = ControllerManager::CONTROLLER_TYPE;
using Engine::Color;
using Engine::GameObject;
using Engine::Label;
using Engine::RectTransform;

constexpr Color kPureRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kIncrement = "event:/UI/UI_MissionRewards/M_UI_MissionR_Noctrine_Increment";
constexpr const char* kPortrait = "event:/UI/UI_MissionRewards/M_UI_MissionR_Apparition_Portrait";

class ReportWidgetsTest : public ReportWindowTest {
protected:
    // The hub entered on a lost run's report, confirmed and the return played out: the hub's
    // libraries are there and nothing else plays.
    void EnterTheHub()
    {
        Hub::UIStarholdRewardWindow* report = EnterOnReport(PaidRun(MISSION_STATE::FAILED, 0));
        ASSERT_NE(report, nullptr);
        report->Validate();
        Drive();
        bench = app->Scenes().GetActiveScene()->CreateGameObject("Bench");
        bench->AddComponent<RectTransform>();
        Recorder().Clear();
    }
    // A widget from its shipped template, on the bench.
    template <class T>
    T* Make(const char* path)
    {
        GameObject* object = app->Scenes().Instantiate(path, bench);
        EXPECT_NE(object, nullptr) << path;
        T* widget = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(widget, nullptr) << path;
        app->Tick();
        return widget;
    }
    int Played(const std::string& path)
    {
        int count = 0;
        for (const auto& call : Recorder().Calls()) {
            const bool oneShot = call.kind == Engine::AudioCall::Kind::OneShot
                                 || call.kind == Engine::AudioCall::Kind::OneShotAttached;
            if (oneShot && call.path == path) ++count;
        }
        return count;
    }
    static glm::vec2 Position(GameObject* object)
    {
        auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
        return rect ? rect->AnchoredPosition() : glm::vec2(std::numeric_limits<float>::quiet_NaN());
    }
    static float Scale(GameObject* object) { return object ? object->GetTransform().LocalScale().x : 0.0f; }
    static const std::string& Counted(Hub::UIStarholdCostHandler* counter) { return counter->TxtCost()->Text(); }

    GameObject* bench = nullptr;
};

// What is tested: a commander's item for a commander back whole, one back with 7 of its 12
// life and one dead: the life bar under the portrait shows the life left (the number only,
// placed and scaled for the device), the portrait is the enabled one (the disabled one in the
// disabled border when dead), and the counter counts the wounds' price (0, -50, -120 even when
// dead) one sound a step, red whenever life was lost. Shown, it plays its sound and slides in
// from 50 to the right over a second.
TEST_F(ReportWidgetsTest, ACommanderItemShowsItsLifeAndCountsItsWounds)
{
    EnterTheHub();
    const struct {
        const char* what;
        DEVICE device;
        int life;
        bool dead;
        int malus;
        bool red;
        glm::vec2 bar;
        float barScale;
    } cases[] = {
        {"back whole", DEVICE::MOUSE, 12, false, 0, false, {0.0f, -100.0f}, 1.0f},
        {"back with 7 of 12", DEVICE::MOUSE, 7, false, -50, true, {0.0f, -100.0f}, 1.0f},
        {"dead", DEVICE::MOUSE, 0, true, -120, true, {0.0f, -100.0f}, 1.0f},
        {"back with 7 of 12, with a gamepad", DEVICE::GAMEPAD, 7, false, -50, true, {0.0f, -88.0f}, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControllerManager::SetOverrideControllerType(c.device);
        auto commander = Commander();
        ASSERT_EQ(LifeMax(*commander), 12);
        auto* item = Make<Hub::UIStarholdEndMissionForgewrightItem>("UI/Hub/ReportForgewright");
        ASSERT_NE(item, nullptr);
        const Color normal = item->CostHandler()->color;
        Recorder().Clear();
        item->Populate(commander.get(), {c.life, c.dead});
        ASSERT_TRUE(item->Valid());
        EXPECT_FALSE(item->Container()->ActiveSelf()) << "hidden until shown";

        auto* bar = item->LifeBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetGameObject()->Parent(), item->Container());
        EXPECT_EQ(Position(bar->GetGameObject()), c.bar);
        EXPECT_FLOAT_EQ(Scale(bar->GetGameObject()), c.barScale);
        EXPECT_EQ(bar->HealthText()->Text(), std::to_string(c.life)) << "the number only";
        EXPECT_NEAR(bar->HealthGauge()->FillAmount(), c.life / 12.0f, 1e-4f);

        const auto info = commander->GetInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(item->Portrait()->SpriteName(), c.dead ? info->avatarDisabled : info->avatarEnabled);
        EXPECT_EQ(item->Border()->SpriteName(),
                  c.dead ? "pictures/ui/deploy_border_dim.png" : "pictures/ui/deploy_border_lit.png");

        item->Show();
        EXPECT_TRUE(item->Container()->ActiveSelf());
        EXPECT_EQ(Played(kPortrait), 1);
        EXPECT_EQ(Position(item->Container()), glm::vec2(50.0f, 0.0f));
        TickSeconds(*app, 0.5f);
        const glm::vec2 halfway = Position(item->Container());
        EXPECT_GT(halfway.x, 0.5f);
        EXPECT_LT(halfway.x, 49.5f);
        TickSeconds(*app, 0.6f);
        EXPECT_EQ(Position(item->Container()), glm::vec2(0.0f, 0.0f));
        EXPECT_TRUE(bar->HealthText()->GetGameObject()->ActiveInHierarchy()) << "the life left reads on the bar";

        EXPECT_EQ(item->Malus(), c.malus);
        EXPECT_EQ(Counted(item->CostHandler()), std::to_string(c.malus));
        EXPECT_EQ(Played(kIncrement), std::abs(c.malus)) << "one sound a step";
        EXPECT_EQ(item->CostHandler()->TxtCost()->GetColor(), c.red ? kPureRed : normal);
        GameObject::Destroy(item->GetGameObject());
    }
}

// What is tested: a troop unit of mission cost 15 back whole, wounded and dead: its portrait,
// its life bar over the kind's raw maximum (at the same place whatever the device, scaled down
// off the mouse), and a refund of 12, 8 and 0 counted without ever turning red.
TEST_F(ReportWidgetsTest, ATroopItemShowsItsLifeAndCountsItsRefund)
{
    EnterTheHub();
    auto warden = content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeWarden");
    ASSERT_EQ(warden->missionDeploymentCost, 15);
    const int full = warden->life.GetRawMax(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH);
    ASSERT_GT(full, 1);
    const auto record = Hub::EntityData::Create(warden);
    Hub::StarholdConfig::ResourceDataOwned(0);
    const struct {
        const char* what;
        DEVICE device;
        int life;
        int refund;
        float barScale;
    } cases[] = {
        {"back whole", DEVICE::MOUSE, full, 12, 1.0f},
        {"wounded", DEVICE::MOUSE, full / 2, 8, 1.0f},
        {"dead", DEVICE::MOUSE, 0, 0, 1.0f},
        {"wounded, by touch", DEVICE::TOUCH, full / 2, 8, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControllerManager::SetOverrideControllerType(c.device);
        auto* item = Make<Hub::UIStarholdEndMissionTroopItem>("UI/Hub/ReportTroop");
        ASSERT_NE(item, nullptr);
        const Color normal = item->CostHandler()->color;
        item->Populate(record.get(), c.life);
        ASSERT_TRUE(item->Valid());
        EXPECT_EQ(item->Portrait()->SpriteName(), warden->sprAvatar);
        auto* bar = item->LifeBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Position(bar->GetGameObject()), glm::vec2(0.0f, -100.0f));
        EXPECT_FLOAT_EQ(Scale(bar->GetGameObject()), c.barScale);
        EXPECT_NEAR(bar->HealthGauge()->FillAmount(), static_cast<float>(c.life) / full, 1e-4f);
        item->Show();
        TickSeconds(*app, 1.1f);
        EXPECT_EQ(item->Refund(), c.refund);
        EXPECT_EQ(Counted(item->CostHandler()), std::to_string(c.refund));
        EXPECT_EQ(item->CostHandler()->TxtCost()->GetColor(), normal) << "a refund is never red, even when broke";
        GameObject::Destroy(item->GetGameObject());
    }
}

// What is tested: three kills of one kind on one item: the first pops the item in from 1.25
// to 1 in a quarter second with its sound; the second and third pulse the count to 1.5 and
// back, flashing it green, with their own sound each; the count reads "3 killed" and the
// counter ends at three times the kind's score of 10; kills coming faster than a pulse leave
// the count at rest in the end. A kill without definition leaves its item hidden and counts
// nothing.
TEST_F(ReportWidgetsTest, AnEnemyItemPopsInThenPulsesEachFurtherKill)
{
    EnterTheHub();
    using Item = Hub::UIStarholdEndMissionVexilItem;
    const auto definition = cindral->vexilsConfig->GetConfig(KIND::VEXIL_WARRIOR);
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->GetResourceEndMissionScore(), 10);
    auto* item = Make<Item>("UI/Hub/ReportVexil");
    ASSERT_NE(item, nullptr);
    const Color white = item->NbKilled()->GetColor();

    item->Populate(definition.get(), KIND::VEXIL_WARRIOR);
    EXPECT_FALSE(item->Container()->ActiveSelf());
    item->Show(definition.get());
    EXPECT_TRUE(item->Container()->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(item->Container()), 1.25f);
    EXPECT_EQ(Played(Item::kSoundShow), 1);
    TickSeconds(*app, 0.3f);
    EXPECT_FLOAT_EQ(Scale(item->Container()), 1.0f);
    EXPECT_EQ(item->Portrait()->SpriteName(), definition->sprAvatar);

    for (int kill = 2; kill <= 3; ++kill) {
        SCOPED_TRACE(kill);
        item->Populate(definition.get(), KIND::VEXIL_WARRIOR);
        item->Show(definition.get());
        float widest = 0.0f;
        float greenest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            app->Tick();
            widest = std::max(widest, Scale(item->NbKilled()->GetGameObject()));
            const Color now = item->NbKilled()->GetColor();
            greenest = std::max(greenest, now.g - now.r);
        }
        EXPECT_NEAR(widest, 1.5f, 0.05f) << "pulsed";
        EXPECT_GT(greenest, 0.9f) << "flashed green";
        EXPECT_FLOAT_EQ(Scale(item->NbKilled()->GetGameObject()), 1.0f) << "and back";
        EXPECT_EQ(item->NbKilled()->GetColor(), white);
        EXPECT_FLOAT_EQ(Scale(item->Container()), 1.0f) << "the item itself pops only once";
    }
    EXPECT_EQ(Played(Item::kSoundMore), 2);
    EXPECT_EQ(Played(Item::kSoundShow), 1);
    EXPECT_EQ(item->NbKilled()->Text(), "3 killed");
    TickSeconds(*app, 1.0f);
    EXPECT_EQ(item->Counter(), 30);
    EXPECT_EQ(Counted(item->CostHandler()), "30");

    // Kills closer together than a pulse, as the report paces them: each pulse starts from rest,
    // and the count ends at rest.
    for (int kill = 0; kill < 3; ++kill) {
        item->Populate(definition.get(), KIND::VEXIL_WARRIOR);
        item->Show(definition.get());
        TickSeconds(*app, 0.2f);
    }
    TickSeconds(*app, 1.0f);
    EXPECT_FLOAT_EQ(Scale(item->NbKilled()->GetGameObject()), 1.0f);
    EXPECT_EQ(item->NbKilled()->GetColor(), white);
    EXPECT_EQ(item->NbKilled()->Text(), "6 killed");

    auto* unknown = Make<Item>("UI/Hub/ReportVexil");
    ASSERT_NE(unknown, nullptr);
    unknown->Populate(nullptr, KIND::VEXIL_MITE);
    unknown->Show(nullptr);
    TickSeconds(*app, 0.5f);
    EXPECT_FALSE(unknown->Container()->ActiveSelf());
    EXPECT_EQ(unknown->Kills(), 0);
    EXPECT_EQ(unknown->Counter(), 0);
}

// What is tested: the run's activity gauge at alarm level 3 drains three times over half a
// second each, the level reading 2, 1 and 0 after each drain, the fill back to full before the
// second and third; at level 0 it does nothing.
TEST_F(ReportWidgetsTest, TheActivityGaugeDrainsOnceALevel)
{
    EnterTheHub();
    using Gauge = Cindral::Dungeon::Exploration::DungeonAwakeGauge;
    auto* widget = Make<Hub::UIStarholdEndMissionActivityGauge>("UI/Hub/ReportActivityGauge");
    ASSERT_NE(widget, nullptr);
    Gauge run;
    run.SetAwakeValue(3 * Gauge::LEVEL_1 + 2);
    ASSERT_EQ(static_cast<int>(run.GetCurrentAlarmLevel()), 3);
    widget->Populate(&run);
    EXPECT_EQ(widget->AwakeLevel()->Text(), "3");
    EXPECT_FLOAT_EQ(widget->GaugeImage()->FillAmount(), run.GetNormalizedAwakeValue());

    widget->StartRoutine(widget->Unfill(&run));
    std::vector<std::string> levels{widget->AwakeLevel()->Text()};
    std::vector<float> fillAtLevel{widget->GaugeImage()->FillAmount()};
    double lastChange = 0.0;
    const double start = Engine::Time::TimeSinceStartup();
    for (int frame = 0; frame < 90; ++frame) {
        app->Tick();
        const std::string& now = widget->AwakeLevel()->Text();
        if (now != levels.back()) {
            levels.push_back(now);
            fillAtLevel.push_back(0.0f);
            lastChange = Engine::Time::TimeSinceStartup() - start;
        }
        fillAtLevel.back() = std::max(fillAtLevel.back(), widget->GaugeImage()->FillAmount());
    }
    EXPECT_THAT(levels, ::testing::ElementsAre("3", "2", "1", "0"));
    EXPECT_NEAR(lastChange, 1.5, 0.1) << "three drains of half a second";
    EXPECT_GT(fillAtLevel[1], 0.95f) << "full again before the second drain";
    EXPECT_GT(fillAtLevel[2], 0.95f) << "and before the third";
    EXPECT_FLOAT_EQ(widget->GaugeImage()->FillAmount(), 0.0f);

    Gauge quiet;
    widget->GaugeImage()->SetFillAmount(0.4f);
    widget->AwakeLevel()->SetText("0");
    widget->StartRoutine(widget->Unfill(&quiet));
    TickSeconds(*app, 1.0f);
    EXPECT_FLOAT_EQ(widget->GaugeImage()->FillAmount(), 0.4f) << "level 0 leaves it as it is";
    EXPECT_EQ(widget->AwakeLevel()->Text(), "0");
}

// What is tested: the campaign's awakening at 50 % shows the label for half or less and a bar
// 118 of 236 wide; one step of fill plays its sound and grows the bar over half a second to 51 %,
// 120.36 wide, with the label for above half; a fill of no step does nothing.
TEST_F(ReportWidgetsTest, TheAwakeningGaugeFillsOnePercentAStep)
{
    EnterTheHub();
    using Gauge = Hub::UIStarholdEndMissionAwakeningGauge;
    auto* gauge = Make<Gauge>("UI/Hub/ReportAwakeningGauge");
    ASSERT_NE(gauge, nullptr);
    const auto width = [gauge] { return gauge->Gauge()->GetGameObject()->GetComponent<RectTransform>()->SizeDelta(); };
    gauge->Populate(50);
    EXPECT_TRUE(gauge->TxtCountdownInfFifty()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gauge->TxtCountdownSupFifty()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gauge->TxtCountdownInfFifty()->Text(), "50%");
    EXPECT_NEAR(width().x, 118.0f, 1e-3f);
    EXPECT_FLOAT_EQ(width().y, 36.0f);

    Recorder().Clear();
    gauge->StartRoutine(gauge->Fill(0));
    TickSeconds(*app, 0.6f);
    EXPECT_EQ(Played(Gauge::kSoundStep), 0);
    EXPECT_EQ(gauge->Value(), 50);

    gauge->StartRoutine(gauge->Fill(1));
    EXPECT_EQ(Played(Gauge::kSoundStep), 1);
    TickSeconds(*app, 0.25f);
    EXPECT_GT(width().x, 118.0f);
    EXPECT_LT(width().x, 120.36f);
    EXPECT_EQ(gauge->Value(), 50) << "raised once the bar has grown";
    TickSeconds(*app, 0.35f);
    EXPECT_EQ(gauge->Value(), 51);
    EXPECT_TRUE(gauge->TxtCountdownSupFifty()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gauge->TxtCountdownInfFifty()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gauge->TxtCountdownSupFifty()->Text(), "51%");
    EXPECT_NEAR(width().x, 120.36f, 1e-3f);
    EXPECT_EQ(Played(Gauge::kSoundStep), 1);
}

// What is tested: a statistic counts to 120 in about a second and to 10 (or down to -20) at
// 50 steps a second, never past the number, and keeps pace with a price counter counting the
// same number, frame by frame; a frame longer than the count lands on the number, not beyond.
// With evaluate on a negative number shows red.
TEST_F(ReportWidgetsTest, AStatisticCountsAtThePaceOfThePriceCounters)
{
    EnterTheHub();
    auto* stat = Make<Hub::UIStarholdEndMissionStat>("UI/Hub/ReportStat");
    auto* price = Make<Hub::UIStarholdCostHandler>("UI/Hub/CostCounter");
    ASSERT_TRUE(stat && price);
    const struct {
        int from;
        int to;
        float speed;
        double seconds;
    } cases[] = {{0, 120, 120.0f, 1.0}, {120, 110, 50.0f, 0.2}, {110, 90, 50.0f, 0.4}, {90, -20, 110.0f, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        ASSERT_EQ(stat->currentCost, c.from);
        stat->Initialize(c.to, false, true);
        price->Initialize(c.to, false, true, false, false, "");
        EXPECT_FLOAT_EQ(stat->speed, c.speed);
        const double start = Engine::Time::TimeSinceStartup();
        double took = -1.0;
        for (int frame = 0; frame < 60 && took < 0.0; ++frame) {
            app->Tick();
            const int shown = std::stoi(stat->TxtCost()->Text());
            EXPECT_EQ(stat->TxtCost()->Text(), Counted(price)) << "frame " << frame;
            EXPECT_LE(std::abs(shown - c.from), std::abs(c.to - c.from)) << "never past the number";
            if (shown == c.to) took = Engine::Time::TimeSinceStartup() - start;
        }
        EXPECT_NEAR(took, c.seconds, 0.07);
        TickFrames(*app, 2);
        EXPECT_FALSE(stat->tween);
        EXPECT_EQ(stat->currentCost, c.to);
    }

    // Frames of two seconds each.
    Engine::Time::SetTimeScale(60.0f);
    for (int target : {0, 250, 7}) {
        stat->Initialize(target, false, true);
        app->Tick();
        EXPECT_EQ(stat->currentCost, target) << "one long frame, not beyond";
        EXPECT_EQ(stat->TxtCost()->Text(), std::to_string(target));
    }
    Engine::Time::SetTimeScale(1.0f);

    Hub::StarholdConfig::ResourceDataOwned(100);
    const Color normal = stat->color;
    stat->Initialize(-5, true, false);
    EXPECT_EQ(stat->TxtCost()->Text(), "-5");
    EXPECT_EQ(stat->TxtCost()->GetColor(), kPureRed);
    stat->Initialize(5, true, false);
    EXPECT_EQ(stat->TxtCost()->GetColor(), normal);
}

// What is tested: the statistics of a run: the eight counters show 0 at once with the stats
// sound, then count to the run's numbers (12.6 steps reading 13, 12.5 reading 12), and the
// battle time is typed as hours, minutes, seconds and milliseconds, hours below a day.
TEST_F(ReportWidgetsTest, TheStatisticsCountUpAndTypeTheBattleTime)
{
    EnterTheHub();
    using Dispatcher = Hub::UIStarholdEndMissionStatsDispatcher;
    auto* stats = Make<Dispatcher>("UI/Hub/ReportStatistics");
    ASSERT_NE(stats, nullptr);
    Hub::StatsContainer run;
    run.clicks = 40;
    run.steps = 12.6f;
    run.attacks = 5;
    run.damages = 77;
    run.deaths = 1;
    run.pvLost = 9;
    run.playedTurns = 6;
    run.discoveredRooms = 3;
    run.battleTime = 3725.5f;
    std::vector<std::pair<Dispatcher::STAT, int>> expected = {
        {Dispatcher::CLICKS, 40}, {Dispatcher::STEPS, 13},  {Dispatcher::ATTACKS, 5},      {Dispatcher::DAMAGES, 77},
        {Dispatcher::DEATHS, 1},  {Dispatcher::PV_LOST, 9}, {Dispatcher::PLAYED_TURNS, 6}, {Dispatcher::DISCOVERED_ROOMS, 3},
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        stats->StartRoutine(stats->Populate(run));
        for (const auto& [which, value] : expected) {
            ASSERT_NE(stats->Stat(which), nullptr) << which;
            EXPECT_EQ(stats->Stat(which)->TxtCost()->Text(), "0") << which;
        }
        EXPECT_EQ(Played(Dispatcher::kSoundStats), round + 1);
        TickSeconds(*app, 1.2f);
        for (const auto& [which, value] : expected) EXPECT_EQ(stats->Stat(which)->TxtCost()->Text(), std::to_string(value)) << which;
        EXPECT_EQ(stats->BattleTime()->LaunchedText(), "01h:02m:05s:500ms");
        run.steps = 12.5f;
        expected[1].second = 12;
    }

    const struct {
        float seconds;
        const char* typed;
    } times[] = {
        {0.0f, "00h:00m:00s:000ms"},
        {59.999f, "00h:00m:59s:999ms"},
        {90061.25f, "01h:01m:01s:250ms"},  // a day and more: the hours of the day only
        {std::numeric_limits<float>::quiet_NaN(), "00h:00m:00s:000ms"},
    };
    for (const auto& t : times) EXPECT_EQ(Dispatcher::FormatBattleTime(t.seconds), t.typed) << t.seconds;
}

// What is tested: a report whose run holds a commander result without record, a commander
// without identity, a troop result without record and a troop without definition: each of
// those items warns and stays hidden, the others show, and the report fills to its end.
TEST_F(ReportWidgetsTest, ItemsThatCannotBeFilledAreHiddenAndTheReportGoesOn)
{
    auto run = PaidRun(MISSION_STATE::SUCCESS, 0);
    auto nameless = Commander();
    nameless->info = nullptr;
    run->forgewrightResult.push_back({nullptr, {5, false}});
    run->forgewrightResult.push_back({nameless, {5, false}});
    run->troopResult.push_back({nullptr, {{3}}});
    auto orphan = Hub::EntityData::Create(content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeWarden"));
    orphan->baseData = nullptr;
    run->troopResult.push_back({orphan, {{3}}});
    // The commanders of the team are given their identities now; the last one finds none left.
    for (const auto& commander : Hub().team->forgewrightsData) commander->GetInfo();
    cindral->forgewrightInfos.clear();
    const int warnings = log.Count(LogType::Warning, {"UIStarholdEndMission"});

    Hub::UIStarholdRewardWindow* report = EnterOnReport(run);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(Until([report] { return report->Filled(); }, 40.0f));
    EXPECT_EQ(log.Count(LogType::Warning, {"UIStarholdEndMission"}), warnings + 4) << log.Text();

    std::vector<bool> commanders;
    report->ForgewrightContainer()->OnEach<Hub::UIStarholdEndMissionForgewrightItem>(
        [&](Hub::UIStarholdEndMissionForgewrightItem& item) {
            commanders.insert(commanders.begin(), item.GetGameObject()->ActiveSelf() && item.Container()->ActiveSelf());
        });
    EXPECT_THAT(commanders, ::testing::ElementsAre(true, true, true, false, false));
    std::vector<bool> troops;
    report->TroopContainer()->OnEach<Hub::UIStarholdEndMissionTroopItem>([&](Hub::UIStarholdEndMissionTroopItem& item) {
        troops.insert(troops.begin(), item.GetGameObject()->ActiveSelf() && item.Container()->ActiveSelf());
    });
    EXPECT_THAT(troops, ::testing::ElementsAre(true, true, true, false, false));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
}

// What is tested: a report template without a part it needs (a commander's visible part, an
// enemy's counter, a statistic's label) or naming a part it does not have fails to load, naming
// the file and the field; one without an optional part (a troop's portrait) loads, and its
// item fills and counts without it.
TEST_F(ReportWidgetsTest, ARequiredPartMissingFailsTheLoadAndAnOptionalOneIsSkipped)
{
    EnterTheHub();
    ExpectBrokenTemplatesFail(*app, {{"Tests/Report/CommanderWithoutContainer", "container"},
                                     {"Tests/Report/CommanderPortraitNamingNothing", "portrait"},
                                     {"Tests/Report/EnemyWithoutCounter", "costHandler"},
                                     {"Tests/Report/StatWithoutLabel", "txtCost"}});

    const int errors = log.Count(LogType::Error);
    auto* item = Make<Hub::UIStarholdEndMissionTroopItem>("Tests/Report/TroopWithoutPortrait");
    ASSERT_NE(item, nullptr);
    auto warden = content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeWarden");
    const auto record = Hub::EntityData::Create(warden);
    item->Populate(record.get(), warden->life.GetRawMax(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH));
    EXPECT_TRUE(item->Valid());
    EXPECT_EQ(item->Portrait(), nullptr);
    item->Show();
    TickSeconds(*app, 1.0f);
    EXPECT_EQ(Counted(item->CostHandler()), "12");
    EXPECT_EQ(log.Count(LogType::Error), errors) << log.Text();
}

} // namespace
} // namespace ReturnSequenceTests
