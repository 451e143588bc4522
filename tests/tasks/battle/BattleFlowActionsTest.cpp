// The actions that open, show, end and close a battle and put canticles into force: each changes
// the battle record at once and queues its steps, in order, on the lane of the task adding it.

#include "support/BattleActionFixture.h"
#include "support/LogCapture.h"

#include "blackbox/StepFmodEventInstanceStopBattleMusic.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/Timeline.h"
#include "entities/EntityLife.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "hub/ObjectiveKillVelkhor.h"
#include "platform/core/Time.h"
#include "tasks/battle/ActionAwakeInit.h"
#include "tasks/battle/ActionBattleCanticleAdd.h"
#include "tasks/battle/ActionBattleCanticleChooseSet.h"
#include "tasks/battle/ActionBattleCanticleRemove.h"
#include "tasks/battle/ActionBattleDefeat.h"
#include "tasks/battle/ActionBattleEnd.h"
#include "tasks/battle/ActionBattleHide.h"
#include "tasks/battle/ActionBattleLaunch.h"
#include "tasks/battle/ActionBattleShow.h"
#include "tasks/battle/ActionBattleStart.h"
#include "tasks/battle/ActionBattleVictory.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUITurnVictoryShow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;
using Texts = std::vector<std::string>;
namespace A = Battle::Actions;
using Battle::BattleManager;
using Exploration::BattleData;
using STATE = Battle::BattleManager::STATE;
using TEMPLATE = Exploration::RoomTemplateData::TEMPLATE;
using Brasswick::Engine::LogType;

class BattleFlowActionsTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        lanes.Describe<Blackbox::Steps::StepFmodEventInstanceStopBattleMusic>(
            [](const Blackbox::Steps::StepFmodEventInstanceStopBattleMusic& step) {
                return LaneReader::Number(step.GetFadeDuration());
            });
        lanes.Describe<Timelines::StepUISkillsHide>(
            [](const Timelines::StepUISkillsHide& step) { return LaneReader::Number(step.GetWait()); });
        lanes.Describe<Timelines::StepUITurnVictoryShow>(
            [](const Timelines::StepUITurnVictoryShow& step) { return step.GetTitle(); });
        lanes.Describe<Blackbox::Steps::StepGameObjectHide>([](const Blackbox::Steps::StepGameObjectHide& step) {
            const auto* object = step.GetItem().Get();
            return object ? object->Name() : std::string("(none)");
        });
        savedRoom = BattleManager::room;
        savedTurnManager = BattleManager::turnManager;
        savedBattle = BattleManager::battleData;
        DungeonManager::mission = nullptr;
        lanes.Clear();
    }
    void TearDown() override
    {
        BattleManager::room = savedRoom;
        BattleManager::turnManager = savedTurnManager;
        BattleManager::battleData = savedBattle;
        if (savedRoom) savedRoom->roomTemplate = nullptr;
        DungeonManager::mission = nullptr;
        DungeonManager::dungeonAwakeGauge = nullptr;
        DungeonManager::cindralPlayables.clear();
        BattleActionFixture::TearDown();
    }

    // A chosen layout for the battle room, of that kind, with the overlord objective last when
    // asked.
    void ChooseTemplate(TEMPLATE kind, bool withObjective)
    {
        auto* layout = room->GetGameObject()->CreateChild("Template_Flow")->AddComponent<Exploration::RoomTemplate>();
        layout->data.roomTemplate = kind;
        if (withObjective) layout->data.objectives.push_back(std::make_shared<Cindral::Hub::ObjectiveKillVelkhor>());
        room->roomTemplate = layout;
    }

    std::shared_ptr<Cindral::Hub::Mission> Mission(bool secondPack)
    {
        auto mission = std::make_shared<Cindral::Hub::Mission>();
        mission->isDlcSchismar = secondPack;
        return mission;
    }

    Exploration::Room* savedRoom = nullptr;
    Battle::TurnManager* savedTurnManager = nullptr;
    std::shared_ptr<BattleData> savedBattle;
};

// What is tested: a launch opens a fresh record of the room (in progress, its layout kind, its
// room asset, no canticles, the choice closed) even over a finished one; without a room or a
// chosen layout it names what is missing and keeps the old record.
TEST_F(BattleFlowActionsTest, LaunchOpensAFreshRecordOfTheRoom)
{
    auto roomData = std::make_shared<Exploration::RoomData>();
    room->roomData = roomData;
    ChooseTemplate(TEMPLATE::TEMPLATE_4, false);
    auto old = std::make_shared<BattleData>();
    old->state = STATE::DEFEAT;
    old->canticleChoose = true;
    old->canticles.push_back(content.Named<Cindral::Hub::Canticle>("Canticle_Yssalune"));
    BattleManager::battleData = old;

    Add(std::make_shared<A::ActionBattleLaunch>());
    const auto& record = BattleManager::battleData;
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record, old);
    EXPECT_EQ(record->state, STATE::IN_PROGRESS);
    EXPECT_EQ(record->roomTemplate, TEMPLATE::TEMPLATE_4);
    EXPECT_EQ(record->roomData, roomData);
    EXPECT_TRUE(record->canticles.empty());
    EXPECT_FALSE(record->canticleChoose);
    EXPECT_TRUE(lanes.Texts().empty());

    struct Case {
        const char* name;
        std::function<void()> unset;
        const char* error;
    };
    const Case cases[] = {
        {"no room", [] { BattleManager::room = nullptr; }, "no battle room"},
        {"no chosen layout", [this] { room->roomTemplate = nullptr; }, "no chosen template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager::room = room;
        ChooseTemplate(TEMPLATE::TEMPLATE_2, false);
        BattleManager::battleData = old;
        c.unset();
        LogCapture errors;
        Add(std::make_shared<A::ActionBattleLaunch>());
        EXPECT_EQ(BattleManager::battleData, old);
        EXPECT_EQ(old->state, STATE::DEFEAT);
        EXPECT_EQ(errors.Count(LogType::Error, {c.error}), 1) << errors.Text();
    }
}

// What is tested: the start clears only the turn number; without a turn manager it says so.
TEST_F(BattleFlowActionsTest, StartClearsTheTurnNumber)
{
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
    BattleManager::turnManager = turns;
    turns->SetNbTurn(4);
    Add(std::make_shared<A::ActionBattleStart>());
    EXPECT_EQ(turns->GetTurnNumber(), 0);

    BattleManager::turnManager = nullptr;
    turns->SetNbTurn(4);
    LogCapture errors;
    Add(std::make_shared<A::ActionBattleStart>());
    EXPECT_EQ(turns->GetTurnNumber(), 4);
    EXPECT_EQ(errors.Count(LogType::Error, {"no turn manager"}), 1) << errors.Text();
}

// What is tested: a won and a lost battle set the record's state at once, then wait, fade the
// battle music and show their screen; the ambience fades over 2 s from the moment the action is
// added (not after the wait), and keeps playing without a mission or in the second content
// pack; the victory's title is the last objective's own text, else the generic one.
TEST_F(BattleFlowActionsTest, VictoryAndDefeatSetTheStateAndPlayTheirScreen)
{
    auto* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    struct Row {
        const char* name;
        bool victory;
        bool record;
        bool inRoom;
        bool withObjective;
        enum { NONE, PLAIN, SECOND_PACK } mission;
        Texts steps;
        bool ambianceStops;
    };
    const Texts defeatSteps{"StepWait 0.5", "StepFmodEventInstanceStopBattleMusic 3", "StepUITurnDefeatShow"};
    const Row rows[] = {
        {"victory with an objective", true, true, true, true, Row::PLAIN,
         {"StepWait 0.5", "StepFmodEventInstanceStopBattleMusic 3", "StepUITurnVictoryShow UI/BannerVictoryTargetEliminated"},
         true},
        {"victory without objectives", true, true, true, false, Row::PLAIN,
         {"StepWait 0.5", "StepFmodEventInstanceStopBattleMusic 3", "StepUITurnVictoryShow UI/BannerVictory"}, true},
        {"victory without a room", true, true, false, false, Row::PLAIN,
         {"StepWait 0.5", "StepFmodEventInstanceStopBattleMusic 3", "StepUITurnVictoryShow UI/BannerVictory"}, true},
        {"victory in the second content pack", true, true, true, true, Row::SECOND_PACK,
         {"StepWait 0.5", "StepFmodEventInstanceStopBattleMusic 3", "StepUITurnVictoryShow UI/BannerVictoryTargetEliminated"},
         false},
        {"victory without a record", true, false, true, false, Row::NONE,
         {"StepWait 0.5", "StepFmodEventInstanceStopBattleMusic 3", "StepUITurnVictoryShow UI/BannerVictory"}, false},
        {"defeat", false, true, true, true, Row::PLAIN, defeatSteps, true},
        {"defeat without a mission", false, true, true, false, Row::NONE, defeatSteps, false},
        {"defeat in the second content pack", false, true, true, false, Row::SECOND_PACK, defeatSteps, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        LogCapture errors;
        BattleManager::room = row.inRoom ? room : nullptr;
        ChooseTemplate(TEMPLATE::TEMPLATE_1, row.withObjective);
        auto record = std::make_shared<BattleData>();
        BattleManager::battleData = row.record ? record : nullptr;
        DungeonManager::mission = row.mission == Row::NONE ? nullptr : Mission(row.mission == Row::SECOND_PACK);
        sounds->StartAmbiance(Exploration::Room::TILESET::MORKHAL, 0.0f, false, nullptr);
        lanes.Frames(*app, 2);
        audio->Clear();
        const double added = Brasswick::Engine::Time::UnscaledTime();

        if (row.victory) {
            Add(std::make_shared<A::ActionBattleVictory>());
        } else {
            Add(std::make_shared<A::ActionBattleDefeat>());
        }
        EXPECT_EQ(record->state, !row.record ? STATE::IN_PROGRESS : row.victory ? STATE::VICTORY : STATE::DEFEAT);
        if (!row.record) {
            EXPECT_EQ(errors.Count(LogType::Error, {"no battle record"}), 1) << errors.Text();
        }
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), row.steps);

        // 2.5 s later: the ambience's fade has landed 2 s after the add, not 2.5 s.
        while (Brasswick::Engine::Time::UnscaledTime() - added < 2.6) app->Tick();
        Texts fades;
        for (const auto& call : audio->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::StopFadeOut && call.path == "event:/Ambiance/M_Amb_Morkhal") {
                fades.push_back(LaneReader::Number(static_cast<float>(std::round((call.time - added) * 10.0) / 10.0)));
            }
        }
        EXPECT_EQ(fades, row.ambianceStops ? Texts{"2"} : Texts{});
        // The banner or the defeat panel plays 3 s after the half-second wait.
        EXPECT_FALSE(BlackboxManager::GetTimeline()->IsEmpty());
        while (Brasswick::Engine::Time::UnscaledTime() - added < 3.7) app->Tick();
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
        sounds->StopAmbiance(0.0f);
    }
}

// What is tested: showing the battle queues its screens in order, the awakening panel only while
// the mission keeps the gauge; hiding it hides every playable unit of the player's, the dead
// too, between the scene root and the screens.
TEST_F(BattleFlowActionsTest, ShowAndHideQueueTheBattleScreens)
{
    const Texts shown{"StepUIContainerBattleShow", "StepUIContainerCommunShow", "StepHudContainerShow HudBattle",
                      "StepUIMetaShow", "StepUIDungeonAwakeShow", "StepUISkillsHide 0.5",
                      "StepUICognitionPointsUpdate"};
    Add(std::make_shared<A::ActionBattleShow>());
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), shown);

    lanes.Clear();
    auto mission = Mission(false);
    mission->disableAwakeningGauge = true;
    DungeonManager::mission = mission;
    Add(std::make_shared<A::ActionBattleShow>());
    Texts withoutGauge = shown;
    std::erase(withoutGauge, "StepUIDungeonAwakeShow");
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), withoutGauge);
    lanes.Frames(*app, 30);

    DungeonManager::cindralPlayables.clear();
    DungeonManager::AddCindralPlayable(dynamic_cast<Entities::INodePlayable*>(commander));
    DungeonManager::AddCindralPlayable(dynamic_cast<Entities::INodePlayable*>(drudge));
    drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    ASSERT_TRUE(Cindral::Config::SearchAllConstraints::Dead(drudge));
    Texts units;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        units.push_back("StepGameObjectHide " + unit->Get()->GetGameObject()->Name());
    }
    ASSERT_EQ(units.size(), 2u) << "the commander and the lifeless drudge";
    lanes.Clear();
    Add(std::make_shared<A::ActionBattleHide>());
    Texts hidden{"StepBattleHide"};
    hidden.insert(hidden.end(), units.begin(), units.end());
    hidden.insert(hidden.end(), {"StepUIContainerBattleHide", "StepUIContainerCommunHide", "StepHudContainerHide HudBattle",
                                 "StepUIMetaHide", "StepUIControlHide", "StepUICharactersHide", "StepUITurnEntitiesHide"});
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), hidden);
    lanes.Frames(*app, 30);
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    EXPECT_FALSE(BattleManager::go->ActiveSelf()) << "the battle's scene root is switched off";
}

// What is tested: the end clears the enemy's first strike, whichever way it pointed, and hides
// the battle rows of the objectives.
TEST_F(BattleFlowActionsTest, EndClearsTheFirstStrikeAndHidesTheBattleObjectives)
{
    auto* side = DungeonManager::GetCindral();
    ASSERT_NE(side, nullptr);
    for (int firstStrike : {1, -1, 0}) {
        SCOPED_TRACE(firstStrike);
        lanes.Clear();
        side->GetNodePlayerData()->vexilInitiativeInNextBattle = firstStrike;
        Add(std::make_shared<A::ActionBattleEnd>());
        EXPECT_EQ(side->GetNodePlayerData()->vexilInitiativeInNextBattle, 0);
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), Texts{"StepUIObjectivesHideBattle"});
    }
}

// What is tested: canticles in force: added in order (twice listed twice), shown only when the
// canticle is one the interface shows; removed by first listing, one not listed changing
// nothing; the choice flag follows any non-zero value; without a record nothing changes and
// nothing shows.
TEST_F(BattleFlowActionsTest, CanticlesGoIntoAndOutOfForce)
{
    const auto shown = content.Named<Cindral::Hub::Canticle>("Canticle_Yssalune");
    const auto quiet = content.Named<Cindral::Hub::Canticle>("Canticle_PrayerOfTitanium");
    ASSERT_TRUE(shown && quiet);
    ASSERT_TRUE(shown->ShowInUI);
    ASSERT_FALSE(quiet->ShowInUI);
    auto record = std::make_shared<BattleData>();
    using List = std::vector<std::shared_ptr<Cindral::Hub::Canticle>>;

    Add(std::make_shared<A::ActionBattleCanticleAdd>(record, quiet));
    Add(std::make_shared<A::ActionBattleCanticleAdd>(record, shown));
    Add(std::make_shared<A::ActionBattleCanticleAdd>(record, quiet));
    EXPECT_EQ(record->canticles, (List{quiet, shown, quiet}));
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), Texts{"StepUICanticleActiveShow Canticle_Yssalune"});

    Add(std::make_shared<A::ActionBattleCanticleRemove>(record, quiet));
    EXPECT_EQ(record->canticles, (List{shown, quiet}));
    Add(std::make_shared<A::ActionBattleCanticleRemove>(record, shown));
    Add(std::make_shared<A::ActionBattleCanticleRemove>(record, shown));
    EXPECT_EQ(record->canticles, (List{quiet}));

    for (const auto& [value, open] : {std::pair{7, true}, {0, false}, {-1, true}}) {
        Add(std::make_shared<A::ActionBattleCanticleChooseSet>(record, value));
        EXPECT_EQ(record->canticleChoose, open) << value;
    }

    lanes.Clear();
    LogCapture errors;
    Add(std::make_shared<A::ActionBattleCanticleAdd>(nullptr, shown));
    Add(std::make_shared<A::ActionBattleCanticleRemove>(nullptr, shown));
    Add(std::make_shared<A::ActionBattleCanticleChooseSet>(nullptr, 1));
    EXPECT_TRUE(lanes.Texts().empty());
    EXPECT_EQ(errors.Count(LogType::Error), 3) << errors.Text();
}

// What is tested: the starting awakening value is stored as given, above the gauge's top too.
TEST_F(BattleFlowActionsTest, AwakeInitStoresTheValueUnclamped)
{
    DungeonManager::dungeonAwakeGauge = std::make_shared<Exploration::DungeonAwakeGauge>();
    for (int value : {0, 12, 40}) {
        Add(std::make_shared<A::ActionAwakeInit>(value));
        EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), value);
    }
    EXPECT_TRUE(lanes.Texts().empty());
}

} // namespace
