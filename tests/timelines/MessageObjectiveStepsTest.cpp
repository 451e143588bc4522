// The error line, objective, exploration bar, turn-order and mission title steps on the shipped
// mission interface ("DungeonUITablet") and the real timeline, in frames of 0.25 s.

#include "UnitStepsFixture.h"

#include "blackbox/Step.h"
#include "entities/Faction.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "hub/Canticle.h"
#include "hub/ObjectiveBattle.h"
#include "platform/audio/AudioCall.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepExplorationShowMission.h"
#include "timelines/StepUIErrorMessageHide.h"
#include "timelines/StepUIErrorMessageMiddleShow.h"
#include "timelines/StepUIErrorMessageShow.h"
#include "timelines/StepUIEventIndicatorInitialize.h"
#include "timelines/StepUIExploControlHide.h"
#include "timelines/StepUIExploControlShow.h"
#include "timelines/StepUIExploControlShowDuration.h"
#include "timelines/StepUIObjectiveTitleShow.h"
#include "timelines/StepUIObjectivesHideBattle.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"
#include "timelines/StepUIObjectivesRefreshMission.h"
#include "timelines/StepUIObjectivesShowBattle.h"
#include "timelines/StepUIObjectivesShowMission.h"
#include "timelines/StepUITurnEntitiesHide.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepUITurnEntitiesShow.h"
#include "ui/battle/UIObjective.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/battle/UIObjectiveStart.h"
#include "ui/battle/UIObjectives.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UIErrorMessage.h"
#include "ui/mission/UIErrorMessageMiddle.h"
#include "ui/mission/UIExploCanticle.h"
#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIExploInitiative.h"
#include "ui/mission/UIExploMissionStart.h"
#include "ui/mission/UIExploTeamIndicator.h"
#include "ui/mission/UIManager.h"

#include "support/BrokenTemplates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
namespace UI = Cindral::Dungeon::UI;
using Cindral::Dungeon::Blackbox::Steps::Step;
using Cindral::Dungeon::Exploration::DungeonManager;
using Brasswick::Engine::LogType;

// A battle objective whose name, start and state the test sets.
class SetObjective : public Cindral::Hub::ObjectiveBattle {
public:
    SetObjective(std::string name, bool started, STATE state = STATE::IN_PROGRESS)
        : name(std::move(name)), started(started), state(state)
    {
    }
    std::string GetName() override { return name; }
    bool IsStarted() override { return started; }
    STATE GetState() override { return state; }

    std::string name;
    bool started;
    STATE state;
};

// Played behind a step on its lane: whether the lane went on in the same frame.
class MessageLaneProbe : public Step {
protected:
    void Start() override {}
    void End() override {}
};

class MessageObjectiveStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        interface = app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive);
        ASSERT_NE(interface, nullptr);
        Tick();
        edge = UI::UIManager::GetUI<UI::UIErrorMessage>();
        middle = UI::UIManager::GetUI<UI::UIErrorMessageMiddle>();
        objectives = UI::UIManager::GetUI<UI::UIObjectives>();
        title = UI::UIManager::GetUI<UI::UIObjectiveStart>();
        bar = UI::UIManager::GetUI<UI::UIExploControl>();
        canticle = UI::UIManager::GetUI<UI::UIExploCanticle>();
        initiative = UI::UIManager::GetUI<UI::UIExploInitiative>();
        indicator = UI::UIManager::GetUI<UI::UIExploTeamIndicator>();
        missionStart = UI::UIManager::GetUI<UI::UIExploMissionStart>();
        turnOrder = UI::UIManager::GetUI<UI::UITurnEntities>();
        ASSERT_TRUE(edge && middle && objectives && title && bar && canticle && initiative && indicator && missionStart &&
                    turnOrder)
            << "the shipped mission interface carries every screen";
        log.emplace();
    }

    void TearDown() override
    {
        DungeonManager::canticles.clear();
        DungeonManager::canticlesUsed.reset();
        DungeonManager::players.clear();
        UnitStepsFixture::TearDown();
    }

    // Plays the step with a probe behind it on one lane: the frame it was done in (0: not within
    // the limit), and whether the probe played in that frame.
    std::pair<int, bool> Play(std::shared_ptr<IStep> step, int limit = 20)
    {
        auto probe = std::make_shared<MessageLaneProbe>();
        Append(step);
        Append(probe);
        const int frame = FramesUntilDone(*step, limit);
        return {frame, probe->IsCompleted()};
    }
    void Seconds(float seconds) { Tick(static_cast<int>(seconds / 0.25f + 0.5f)); }

    // The mission holds `all` canticles of which the first `used` are spent (none: no used list).
    static void Canticles(int all, std::optional<int> used)
    {
        DungeonManager::canticles.clear();
        for (int i = 0; i < all; ++i) DungeonManager::canticles.push_back(std::make_shared<Cindral::Hub::Canticle>());
        DungeonManager::canticlesUsed.reset();
        if (used) {
            DungeonManager::canticlesUsed.emplace(DungeonManager::canticles.begin(), DungeonManager::canticles.begin() + *used);
        }
    }
    // A player side whose record holds the enemy's initiative for the next battle.
    void SquadSide(int storedInitiative)
    {
        auto faction = std::make_shared<Cindral::Dungeon::Entities::Faction>();
        faction->type = Cindral::Dungeon::Entities::Faction::TYPE::CINDRAL;
        auto player = std::make_shared<Cindral::Dungeon::Entities::Player>();
        player->faction = faction;
        auto data = std::make_shared<Cindral::Dungeon::Entities::NodePlayerData>();
        data->player = player;
        data->vexilInitiativeInNextBattle = storedInitiative;
        auto* side = scene->CreateGameObject("SideCindral")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
        side->Data(data);
        DungeonManager::players = {side};
    }
    static bool Active(const Brasswick::Engine::Component* part) { return part && part->GetGameObject()->ActiveInHierarchy(); }
    static std::string LabelText(const Brasswick::Engine::GameObject* root, std::string_view path)
    {
        const Brasswick::Engine::GameObject* found = root ? root->FindChild(path) : nullptr;
        const auto* label = found ? found->GetComponent<Brasswick::Engine::Label>() : nullptr;
        return label ? label->Text() : "(no label)";
    }
    // The sound was played once attached to the named object.
    bool PlayedOn(const std::string& path, const std::string& object) const
    {
        for (const auto& call : audio->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached && call.path == path &&
                call.attachedObject == object) {
                return true;
            }
        }
        return false;
    }
    float BarY() const { return bar->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()->AnchoredPosition().y; }
    static std::vector<std::string> ShownRows(const std::vector<UI::UIObjective*>& rows)
    {
        std::vector<std::string> shown;
        for (const UI::UIObjective* row : rows) {
            if (row->GetGameObject()->ActiveSelf()) shown.push_back(row->Text());
        }
        return shown;
    }

    Brasswick::Engine::Scene* interface = nullptr;
    UI::UIErrorMessage* edge = nullptr;
    UI::UIErrorMessageMiddle* middle = nullptr;
    UI::UIObjectives* objectives = nullptr;
    UI::UIObjectiveStart* title = nullptr;
    UI::UIExploControl* bar = nullptr;
    UI::UIExploCanticle* canticle = nullptr;
    UI::UIExploInitiative* initiative = nullptr;
    UI::UIExploTeamIndicator* indicator = nullptr;
    UI::UIExploMissionStart* missionStart = nullptr;
    UI::UITurnEntities* turnOrder = nullptr;
};

// What is tested: each step makes its calls on its screen when it plays.
// Actions: per row, in order (a row may build on the one before), play the step with a probe
//   behind it, then read the screen.
// Expected: the row's screen state; the step done in frame 1 and the lane going on in that frame;
//   no error.
TEST_F(MessageObjectiveStepsTest, EachStepCallsItsScreenAndIsDoneInItsFirstFrame)
{
    using STATE = Cindral::Dungeon::Exploration::Objective::STATE;
    const auto reach = std::make_shared<SetObjective>("Reach the exit", true);
    const auto relic = std::make_shared<SetObjective>("Take the relic", true, STATE::SUCCESS);
    const auto hidden = std::make_shared<SetObjective>("Find the crypt", false);
    const std::vector<std::shared_ptr<Cindral::Dungeon::Exploration::Objective>> mission{reach, relic, hidden};
    const auto first = std::make_shared<SetObjective>("Defeat the guard", true);
    const auto second = std::make_shared<SetObjective>("Hold out (3 turns left)", true);
    const auto third = std::make_shared<SetObjective>("Reach the gate", false);
    const std::vector<std::shared_ptr<Cindral::Hub::ObjectiveBattle>> battle{first, second, third};
    Canticles(3, 1);
    SquadSide(-1);

    const struct {
        const char* what;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<void()> check;
    } rows[] = {
        {"edge error line", [] { return std::make_shared<Steps::StepUIErrorMessageShow>("Not enough cognition", 1.3f); },
         [&] {
             EXPECT_TRUE(edge->IsShown());
             EXPECT_EQ(edge->Text(), "Not enough cognition");
             EXPECT_FLOAT_EQ(edge->Duration(), 1.3f);
             EXPECT_EQ(LabelText(edge->GetGameObject(), "Text"), "Not enough cognition");
         }},
        {"edge error line hidden", [] { return std::make_shared<Steps::StepUIErrorMessageHide>(); },
         [&] { EXPECT_FALSE(edge->IsShown()); }},
        {"middle error line",
         [] { return std::make_shared<Steps::StepUIErrorMessageMiddleShow>("Only one troop per battle", 1.3f); },
         [&] {
             EXPECT_TRUE(middle->IsShown());
             EXPECT_EQ(LabelText(middle->GetGameObject(), "Text"), "Only one troop per battle");
             EXPECT_FALSE(edge->IsShown()) << "the edge line is another screen";
         }},
        {"mission objectives", [&] { return std::make_shared<Steps::StepUIObjectivesShowMission>(mission); },
         [&] {
             EXPECT_TRUE(objectives->MissionShown());
             ASSERT_EQ(objectives->MissionRows().size(), 3u);
             EXPECT_EQ(objectives->MissionRows()[2]->Text(), "Find the crypt") << "in the order given";
         }},
        {"mission objectives refreshed", [&] { return std::make_shared<Steps::StepUIObjectivesRefreshMission>(reach); },
         [&] {
             EXPECT_EQ(ShownRows(objectives->MissionRows()), (std::vector<std::string>{"Reach the exit", "Take the relic"}))
                 << "an objective not started is hidden";
             EXPECT_EQ(objectives->MissionRows()[1]->Outcome(), UI::UIObjective::OUTCOME::SUCCESS);
             EXPECT_EQ(objectives->MissionRows()[0]->Outcome(), UI::UIObjective::OUTCOME::UNKNOWN);
         }},
        {"battle objectives", [&] { return std::make_shared<Steps::StepUIObjectivesShowBattle>(battle); },
         [&] {
             EXPECT_TRUE(objectives->BattleShown());
             EXPECT_EQ(objectives->BattleRows().size(), 3u);
             EXPECT_TRUE(ShownRows(objectives->BattleRows()).empty()) << "hidden until refreshed";
             EXPECT_TRUE(objectives->MissionShown()) << "the mission list stays";
         }},
        {"battle objectives refreshed", [] { return std::make_shared<Steps::StepUIObjectivesRefreshBattle>(); },
         [&] {
             EXPECT_EQ(ShownRows(objectives->BattleRows()), std::vector<std::string>{"Hold out (3 turns left)"})
                 << "only the latest started objective";
         }},
        {"battle objectives hidden", [] { return std::make_shared<Steps::StepUIObjectivesHideBattle>(); },
         [&] {
             EXPECT_FALSE(objectives->BattleShown());
             EXPECT_TRUE(objectives->MissionShown());
         }},
        {"objective title", [&] { return std::make_shared<Steps::StepUIObjectiveTitleShow>(second, 4.0f); },
         [&] {
             EXPECT_TRUE(title->IsShown());
             EXPECT_EQ(title->Name(), "Hold out (3 turns left)");
             EXPECT_EQ(LabelText(title->GetGameObject(), "Banner/Name"), "Hold out (3 turns left)");
             EXPECT_TRUE(PlayedOn("event:/UI/UI_EXPLORATION/M_EXPLO_Titre_de_la_Mission", "ObjectiveStart"));
         }},
        {"exploration bar", [] { return std::make_shared<Steps::StepUIExploControlShow>(); },
         [&] {
             EXPECT_TRUE(Active(bar));
             EXPECT_TRUE(canticle->IsShown());
             EXPECT_EQ(canticle->Count(), 2);
             EXPECT_EQ(LabelText(canticle->GetGameObject(), "Count"), "2");
             EXPECT_TRUE(initiative->IsShown());
             EXPECT_EQ(initiative->Value(), -1);
             // The needle turns to its angle over 2 s.
             Seconds(2.25f);
             EXPECT_NEAR(initiative->NeedleAngle(), UI::UIExploInitiative::kAngleSquad, 0.01f);
         }},
        {"exploration bar hidden", [] { return std::make_shared<Steps::StepUIExploControlHide>(); },
         [&] {
             EXPECT_FALSE(canticle->IsShown());
             EXPECT_FALSE(initiative->IsShown());
         }},
        {"event indicator", [] { return std::make_shared<Steps::StepUIEventIndicatorInitialize>(); },
         [&] { EXPECT_EQ(indicator->Injections(), 1); }},
        {"turn order shown", [] { return std::make_shared<Steps::StepUITurnEntitiesShow>(); },
         [&] { EXPECT_TRUE(Active(turnOrder)); }},
        {"turn order refreshed without a battle", [] { return std::make_shared<Steps::StepUITurnEntitiesRefresh>(); },
         [&] { EXPECT_TRUE(Active(turnOrder)); }},
        {"turn order hidden", [] { return std::make_shared<Steps::StepUITurnEntitiesHide>(); },
         [&] { EXPECT_FALSE(Active(turnOrder)); }},
        {"mission title", [] { return std::make_shared<Steps::StepExplorationShowMission>("Embers of Sethnar", 3); },
         [&] {
             EXPECT_TRUE(missionStart->IsShown());
             EXPECT_EQ(LabelText(missionStart->GetGameObject(), "Banner/Name"), "Embers of Sethnar");
             EXPECT_EQ(LabelText(missionStart->GetGameObject(), "Banner/Deployment"), "Deployment 3");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto [frame, laneWentOn] = Play(row.make());
        EXPECT_EQ(frame, 1);
        EXPECT_TRUE(laneWentOn);
        row.check();
    }
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: the canticles left on the exploration bar's button.
// Actions: per row, set the mission's canticles and those used, play the bar's show step.
// Expected: the number left on the button, disabled at 0.
TEST_F(MessageObjectiveStepsTest, TheExplorationCanticleButtonShowsTheMissionsCanticlesLeft)
{
    const struct {
        const char* what;
        int all;
        std::optional<int> used;
        int shown;
        bool enabled;
    } rows[] = {
        {"three, one used", 3, 1, 2, true},
        {"three, all used", 3, 3, 0, false},
        {"three, no used list yet", 3, std::nullopt, 3, true},
        {"none", 0, 0, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Canticles(row.all, row.used);
        EXPECT_EQ(Play(std::make_shared<Steps::StepUIExploControlShow>()).first, 1);
        EXPECT_EQ(canticle->Count(), row.shown);
        EXPECT_EQ(LabelText(canticle->GetGameObject(), "Count"), std::to_string(row.shown));
        EXPECT_EQ(canticle->IsEnabled(), row.enabled);
        EXPECT_TRUE(canticle->IsShown()) << "shown, disabled or not";
    }
}

// What is tested: the enemy's initiative on the bar's gauge.
// Actions: per row, a squad side with the stored value, play the bar's show step.
// Expected: the value on the gauge and, once its 2 s turn is over, its needle's angle.
TEST_F(MessageObjectiveStepsTest, TheInitiativeGaugeTurnsItsNeedleForTheEnemysInitiative)
{
    const struct {
        int stored;
        int shown;
        float angle;
    } rows[] = {{-2, -1, UI::UIExploInitiative::kAngleSquad}, {0, 0, UI::UIExploInitiative::kAngleEven}, {1, 1, UI::UIExploInitiative::kAngleEnemy}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        DungeonManager::players.clear();
        SquadSide(row.stored);
        EXPECT_EQ(Play(std::make_shared<Steps::StepUIExploControlShow>()).first, 1);
        EXPECT_EQ(initiative->Value(), row.shown);
        Seconds(2.25f);
        EXPECT_NEAR(initiative->NeedleAngle(), row.angle, 0.01f);
    }
}

// What is tested: the screens that go by themselves once their step is done.
// Actions: per row, play the step, read the screen half a second before and after its time.
// Expected: the edge line goes after its pops and hold (1 s: 1.5 s), with -1 it stays; the
//   middle line always goes, -1 after its pops (0.5 s); the objective title after its duration
//   and fade; the mission title after 4.25 s; the bar shown for 2 s slides back down.
TEST_F(MessageObjectiveStepsTest, TimedScreensGoByThemselvesAfterTheirTime)
{
    const auto objective = std::make_shared<SetObjective>("Defeat every enemy", true);
    const struct {
        const char* what;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<bool()> shown;
        float goneAfter;
        bool goes;
    } rows[] = {
        {"edge line, 1 s", [] { return std::make_shared<Steps::StepUIErrorMessageShow>("No target", 1.0f); },
         [&] { return edge->IsShown(); }, 1.5f, true},
        {"edge line, until hidden", [] { return std::make_shared<Steps::StepUIErrorMessageShow>("Already used", -1.0f); },
         [&] { return edge->IsShown(); }, 5.0f, false},
        {"middle line, 1 s", [] { return std::make_shared<Steps::StepUIErrorMessageMiddleShow>("Refused", 1.0f); },
         [&] { return middle->IsShown(); }, 1.5f, true},
        {"middle line, -1", [] { return std::make_shared<Steps::StepUIErrorMessageMiddleShow>("Refused", -1.0f); },
         [&] { return middle->IsShown(); }, 0.5f, true},
        {"objective title, 2 s (faded out, still active)",
         [&] { return std::make_shared<Steps::StepUIObjectiveTitleShow>(objective, 2.0f); },
         [&] { return title->IsShown() && title->Group() && title->Group()->Alpha() > 0.0f; }, 2.25f, true},
        {"mission title", [] { return std::make_shared<Steps::StepExplorationShowMission>("Embers of Sethnar", 1); },
         [&] { return missionStart->IsShown(); }, 4.25f, true},
        {"bar for 2 s", [] { return std::make_shared<Steps::StepUIExploControlShowDuration>(2.0f); },
         [&] { return BarY() > UI::UIExploControl::kHiddenY + 1.0f; }, 2.5f, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        edge->Hide();
        middle->Hide();
        bar->Hide();
        Seconds(1.0f);
        EXPECT_EQ(Play(row.make()).first, 1);
        Seconds(row.goneAfter - 0.75f);
        EXPECT_TRUE(row.shown()) << "shown half a second before its time";
        Seconds(1.0f);
        EXPECT_EQ(row.shown(), !row.goes) << "half a second after";
    }
    EXPECT_FLOAT_EQ(BarY(), UI::UIExploControl::kHiddenY) << "all the way down";
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: a show while an earlier show of the same line runs.
// Actions: show the edge line for 1 s, show it again 1.25 s later for 1 s.
// Expected: the first show's hide does not cut the second short.
TEST_F(MessageObjectiveStepsTest, AnEarlierShowsHideDoesNotCutALaterShowShort)
{
    Play(std::make_shared<Steps::StepUIErrorMessageShow>("First", 1.0f));
    Seconds(1.0f);
    Play(std::make_shared<Steps::StepUIErrorMessageShow>("Second", 1.0f));
    Seconds(0.75f);
    EXPECT_TRUE(edge->IsShown());
    EXPECT_EQ(edge->Text(), "Second");
    Seconds(1.0f);
    EXPECT_FALSE(edge->IsShown());
}

// What is tested: a step whose screen the mission interface does not hold.
// Actions: remove the mission interface; per row, play the step with a probe behind it.
// Expected: one error naming the step and the screen type; the step done on its next frame and
//   the lane going on; nothing thrown.
TEST_F(MessageObjectiveStepsTest, AMissingScreenIsOneErrorAndTheStepIsDoneOnItsNextFrame)
{
    Brasswick::Engine::GameObject::Destroy(interface->GetRootGameObjects().front());
    Tick();
    ASSERT_EQ(UI::UIManager::GetUI<UI::UIObjectives>(), nullptr);
    log.emplace();
    const auto objective = std::make_shared<SetObjective>("Reach the exit", true);
    const struct {
        std::shared_ptr<IStep> step;
        const char* kind;
        const char* screen;
    } rows[] = {
        {std::make_shared<Steps::StepUIErrorMessageShow>("x", 1.0f), "StepUIErrorMessageShow", "UIErrorMessage"},
        {std::make_shared<Steps::StepUIErrorMessageMiddleShow>("x", 1.0f), "StepUIErrorMessageMiddleShow", "UIErrorMessageMiddle"},
        {std::make_shared<Steps::StepUIErrorMessageHide>(), "StepUIErrorMessageHide", "UIErrorMessage"},
        {std::make_shared<Steps::StepUIObjectivesShowMission>(std::vector<std::shared_ptr<Cindral::Dungeon::Exploration::Objective>>{objective}),
         "StepUIObjectivesShowMission", "UIObjectives"},
        {std::make_shared<Steps::StepUIObjectivesRefreshMission>(objective), "StepUIObjectivesRefreshMission", "UIObjectives"},
        {std::make_shared<Steps::StepUIObjectivesShowBattle>(std::vector<std::shared_ptr<Cindral::Hub::ObjectiveBattle>>{objective}),
         "StepUIObjectivesShowBattle", "UIObjectives"},
        {std::make_shared<Steps::StepUIObjectivesRefreshBattle>(), "StepUIObjectivesRefreshBattle", "UIObjectives"},
        {std::make_shared<Steps::StepUIObjectivesHideBattle>(), "StepUIObjectivesHideBattle", "UIObjectives"},
        {std::make_shared<Steps::StepUIObjectiveTitleShow>(objective, 4.0f), "StepUIObjectiveTitleShow", "UIObjectiveStart"},
        {std::make_shared<Steps::StepUIExploControlShow>(), "StepUIExploControlShow", "UIExploControl"},
        {std::make_shared<Steps::StepUIExploControlHide>(), "StepUIExploControlHide", "UIExploControl"},
        {std::make_shared<Steps::StepUIExploControlShowDuration>(2.0f), "StepUIExploControlShowDuration", "UIExploControl"},
        {std::make_shared<Steps::StepUIEventIndicatorInitialize>(), "StepUIEventIndicatorInitialize", "UIExploTeamIndicator"},
        {std::make_shared<Steps::StepUITurnEntitiesShow>(), "StepUITurnEntitiesShow", "UITurnEntities"},
        {std::make_shared<Steps::StepUITurnEntitiesHide>(), "StepUITurnEntitiesHide", "UITurnEntities"},
        {std::make_shared<Steps::StepUITurnEntitiesRefresh>(), "StepUITurnEntitiesRefresh", "UITurnEntities"},
        {std::make_shared<Steps::StepExplorationShowMission>("x", 1), "StepExplorationShowMission", "UIExploMissionStart"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        const int before = log->Count(LogType::Error);
        const auto [frame, laneWentOn] = Play(row.step);
        EXPECT_EQ(frame, 2);
        EXPECT_TRUE(laneWentOn);
        EXPECT_EQ(log->Count(LogType::Error) - before, 1);
        EXPECT_EQ(log->Count(LogType::Error, {row.kind, row.screen}), 1);
    }
}

// What is tested: a screen template whose field names a part it does not hold.
// Actions: per row, make the broken template.
// Expected: no object, and a load error naming the file and the field.
TEST_F(MessageObjectiveStepsTest, AScreenTemplateWithoutAPartIsALoadErrorNamingFileAndField)
{
    ExpectBrokenTemplatesFail(*app, {
        {"Tests/MissionScreens/ErrorLineWithoutText", "txtError"},
        {"Tests/MissionScreens/MissionStartNameOnNoLabel", "textMissionName"},
        {"Tests/MissionScreens/ObjectivesWithoutBattleList", "containerBattleObjectives"},
        {"Tests/MissionScreens/CanticleWithoutCount", "label"},
        {"Tests/MissionScreens/InitiativeWithoutNeedle", "needle"}
    });
}

} // namespace
} // namespace TimelineTests
