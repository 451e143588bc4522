/*
 * Checks the battle configuration's constants and the numbers it derives: floored distances, the
 * enemies' reanimation delay and the deployment points of a battle or a container. Apart from the
 * distances, the derived numbers take no arguments. They depend on static state in the dungeon,
 * battle and save managers, so a test first writes that state and then asks for the number. The
 * fixture starts each test without a loaded save and clears the managers afterwards. Scenes and
 * stub nodes are locals of a test body, while the managers hold plain pointers to them, so those
 * pointers must be reset before the next test asks anything.
 */
#include "support/GameContent.h"
#include "support/StubDungeonEventNode.h"

#include "data/BuffContainer.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "entities/INode.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Battle::BattleManager;
using Config = BattleGameplayConfig;
using Data::BuffPlayerVexilReviveAccelerated;
using Saves::SaveManager;

// A node that is only its two positions, so the distance is seen to use the centre.
class PointNode : public Entities::INode {
public:
    PointNode(glm::vec3 position, glm::vec3 center) : position(position), center(center) {}
    Entities::Node* Get() override { return nullptr; }
    std::shared_ptr<Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Saves::ISavedInjectable>) override {}
    Engine::GameObject* GetPivot() const override { return nullptr; }
    Grids::GridNode* GetGridNode() const override { return nullptr; }
    void SetGridNode(Grids::GridNode*) override {}
    std::vector<Grids::GridNode*> GetGridNodes() const override { return {}; }
    std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode*) const override { return {}; }
    glm::vec3 GetPosition() const override { return position; }
    // Moves the position only; the centre keeps its constructor value, so the two can be set apart
    // freely.
    void SetPosition(const glm::vec3& value) override { position = value; }
    int GetSize() const override { return 1; }
    Brasswick::Rendering::NodeRenderer3D* GetNodeRenderer() const override { return nullptr; }
    void RefreshSearch() override {}
    void Despawn() override {}
    Engine::GameObject* GetPoint(const std::string&) const override { return nullptr; }
    glm::vec3 GetCenterPosition() const override { return center; }

private:
    glm::vec3 position;
    glm::vec3 center;
};

class BattleGameplayConfigTest : public ::testing::Test {
protected:
    // A loaded campaign would change the points through its extra-enemy option, so a test begins
    // with none and calls ExtraVexils when it wants one.
    void SetUp() override { SaveManager::Unload(); }
    void TearDown() override
    {
        // Runs after the test body's locals are destroyed. The room, players and event node
        // registered by a test are gone by now, so the managers must drop them here.
        SaveManager::Unload();
        DungeonManager::Clean();
        BattleManager::room = nullptr;
    }

    // A campaign at normal difficulty (no offset) whose extra-enemy option is m.
    void ExtraVexils(int m)
    {
        // A new state on each call keeps a table row from inheriting the option of the row before
        // it.
        state = Saves::SaveState::Create(0, Saves::SaveState::Data::TYPE::NORMAL);
        state->dataStarhold->settings->Difficulty(Saves::SaveDataStarholdSettings::DIFFICULTY::NORMAL);
        state->dataStarhold->settings->ExtraVexil(m);
        SaveManager::Set(state);
    }

    GameContent content;
    std::shared_ptr<Saves::SaveState> state;
};

TEST_F(BattleGameplayConfigTest, ConstantsHoldTheirValues)
{
    // Integers and floats share one table by widening to double. The comparison is exact, so the
    // step has to be written 0.1f: a plain 0.1 is a different double and would fail.
    const struct {
        const char* name;
        double value;
        double expected;
    } cases[] = {
        {"DENFISE_MATRIX_DODGE", Config::DENFISE_MATRIX_DODGE, 100},
        {"MINIMUM_CANTICLE_NEEDED", Config::MINIMUM_CANTICLE_NEEDED, 1},
        {"NB_TURN_TO_REANIMATE_VEXILS", Config::NB_TURN_TO_REANIMATE_VEXILS, 3},
        {"NB_MAX_MITES", Config::NB_MAX_MITES, 4},
        {"VESSANT_PERCENT_CANCEL", Config::VESSANT_PERCENT_CANCEL, 20},
        {"VESSANT_PERCENT_LESS_DAMAGE", Config::VESSANT_PERCENT_LESS_DAMAGE, 40},
        {"VESSANT_PERCENT_CRITICAL", Config::VESSANT_PERCENT_CRITICAL, 40},
        {"ORBDRONE_DEFAULT_EXTRACT_COGNITION", Config::ORBDRONE_DEFAULT_EXTRACT_COGNITION, 1},
        {"REINFORCEMENT_COOLDOWN", Config::REINFORCEMENT_COOLDOWN, 1},
        {"RADIUS_REINFORCEMENT_AROUND_FORGEWRIGHT", Config::RADIUS_REINFORCEMENT_AROUND_FORGEWRIGHT, 4.0},
        {"MIN_INITIATIVE", Config::MIN_INITIATIVE, -5},
        {"MAX_INITIATIVE", Config::MAX_INITIATIVE, 5},
        {"INITIATIVE_MULTIPLIER", Config::INITIATIVE_MULTIPLIER, 100},
        {"BATTLE_VEXIL_DEPLOYMENT_BASE_POINT", Config::BATTLE_VEXIL_DEPLOYMENT_BASE_POINT, 12},
        {"BATTLE_VEXIL_DEPLOYMENT_RANDOMFIGHT_POINT", Config::BATTLE_VEXIL_DEPLOYMENT_RANDOMFIGHT_POINT, 8},
        {"BATTLE_VEXIL_DEPLOYMENT_PLATFORM_POINT", Config::BATTLE_VEXIL_DEPLOYMENT_PLATFORM_POINT, 6},
        {"BATTLE_VEXIL_DEPLOYMENT_AWAKE_1_ADDITIONAL_POINT", Config::BATTLE_VEXIL_DEPLOYMENT_AWAKE_1_ADDITIONAL_POINT, 1},
        {"BATTLE_VEXIL_DEPLOYMENT_AWAKE_2_ADDITIONAL_POINT", Config::BATTLE_VEXIL_DEPLOYMENT_AWAKE_2_ADDITIONAL_POINT, 1},
        {"DISTANCE_PRECISION", Config::DISTANCE_PRECISION, 0.1f},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST_F(BattleGameplayConfigTest, DistanceIsFlooredToTheStepInSinglePrecisionAndNodesMeasureFromTheirCentres)
{
    // A distance is cut down to whole steps of 0.1: 1.25 holds 12 steps and gives 1.2, while 0.05
    // holds none and gives 0. The row 2.0 guards the precision: in double, 2 / 0.1f is about
    // 19.9999997, which would floor to 1.9, but rounded to float it is 20.
    const struct {
        float along;
        float expected;
    } cases[] = {{1.25f, 1.2f}, {2.99f, 2.9f}, {0.05f, 0.0f}, {2.0f, 2.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        // Both points share x and y, so the distance is the offset along z alone.
        EXPECT_EQ(Config::GetDistance(glm::vec3(1.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 1.0f + c.along)), c.expected) << c.along;
    }
    // A 3-4-5 triangle shows that x and z both count.
    EXPECT_EQ(Config::GetDistance(glm::vec3(0.0f), glm::vec3(3.0f, 0.0f, 4.0f)), 5.0f);

    // Positions 10 apart, centres 1.25 apart: the centres decide.
    const PointNode a({0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.5f});
    const PointNode b({10.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 1.75f});
    EXPECT_EQ(Config::GetDistance(a, b), 1.2f);
    // Swapping the nodes must not change the result.
    EXPECT_EQ(Config::GetDistance(b, a), 1.2f);
}

TEST_F(BattleGameplayConfigTest, ReanimationDelayFollowsTheEnemySidesAcceleration)
{
    EXPECT_EQ(Config::GetNbTurnToReanimateVexils(), 3) << "no enemy side";

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    auto* vexil = scene->CreateGameObject("Vexil")->AddComponent<Entities::NodePlayer>();
    vexil->GetNodePlayerData()->player = content.Named<Entities::Player>("Player_Vexil");
    // A missing enemy side also gives 3, so without this stop the next expectation could pass for
    // the wrong reason.
    ASSERT_NE(vexil->GetNodePlayerData()->player, nullptr);
    DungeonManager::players.push_back(vexil);
    EXPECT_EQ(Config::GetNbTurnToReanimateVexils(), 3) << "no acceleration";

    using TYPE = BuffPlayerVexilReviveAccelerated::TYPE;
    // Counted from the base of 3: one turn less gives 2, two less give 1. INSTANT gives 1 as well,
    // not 0, and a value outside the enumeration leaves the base unchanged.
    const struct {
        TYPE type;
        int expected;
    } cases[] = {{TYPE::ONE_TURN, 2}, {TYPE::INSTANT, 1}, {TYPE::TWO_TURN, 1}, {static_cast<TYPE>(7), 3}};
    auto& buffs = vexil->GetNodePlayerData()->buffs;
    buffs.Add(std::make_shared<BuffPlayerVexilReviveAccelerated>());
    // Fetched back from the container so that the edits below reach the buff it really holds. One
    // buff is retyped for each row, so accelerations never add up.
    const auto held = buffs.template Get<BuffPlayerVexilReviveAccelerated>();
    ASSERT_NE(held, nullptr);
    for (const auto& c : cases) {
        held->type = c.type;
        EXPECT_EQ(Config::GetNbTurnToReanimateVexils(), c.expected) << static_cast<int>(c.type);
    }
}

// Enemy points of a battle, one case per mission state.
// Sets the event in progress, the alarm, the campaign's option and the room template's bonus.
// Expects base (or random-fight) points, the template's bonus, the alarm bands, then m percent.
TEST_F(BattleGameplayConfigTest, DeploymentPointsAddTheEventTheTemplateTheAlarmAndTheCampaignOption)
{
    enum class Event { None, Random, Primary, Custom };
    // The campaign's share is truncated before it is added. At alarm 4 the points are 12 + 2 = 14
    // and 25 percent is 3.5, cut to 3, hence 17 and, for -25, 11; truncating the final sum would
    // give 10 for the latter. The alarm adds nothing at levels 0 and 1, one point at 2 and 3, and
    // two at 4 and 7.
    const struct {
        const char* what;
        Event event;
        int awake;  // alarm level = awake / 5
        int m;
        std::optional<int> bonus;  // the template's constraint, when set
        int expected;
    } cases[] = {
        {"no event, alarm 4, m 25", Event::None, 20, 25, {}, 17},
        {"no event, alarm 4, m -25", Event::None, 20, -25, {}, 11},
        {"random fight, alarm 0", Event::Random, 0, 0, {}, 8},
        {"primary objective event", Event::Primary, 0, 0, {}, 12},
        {"custom event", Event::Custom, 0, 0, {}, 12},
        {"alarm 1 adds nothing", Event::None, 9, 0, {}, 12},
        {"alarm 2 adds one", Event::None, 10, 0, {}, 13},
        {"alarm 3 adds one", Event::None, 19, 0, {}, 13},
        {"template bonus", Event::Random, 0, 0, 3, 11},
        {"template malus", Event::None, 0, 0, -4, 8},
        {"template bonus, alarm 7, m 50", Event::Random, 35, 50, 2, 18},  // 8 + 2 + 2 = 12, + 6
        {"m -10 truncates toward zero", Event::None, 0, -10, {}, 11},     // 12 - 1.2
    };
    const auto mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
    const auto random = content.Named<DungeonEvent>("DungeonEvent_TutorialEnd");
    const auto primary = content.Named<DungeonEvent>("Event_Sethnar_Ambush");
    const auto custom = content.Named<DungeonEvent>("DungeonEvent_AbandonedForge");
    // A node whose event is null also yields the base 12, so a missing primary or custom asset
    // would let its row pass untested.
    ASSERT_TRUE(mission && random && primary && custom);

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Battle");
    Engine::GameObject* object = scene->CreateGameObject("Room");
    Room* room = object->AddComponent<Room>();
    RoomTemplate* layout = object->AddComponent<RoomTemplate>();
    // The bonus is reached from the battle's room through this link; having both components on one
    // object is not relied on here.
    room->roomTemplate = layout;
    StubDungeonEventNode node;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The mission is needed to recognise a random fight; without it, those rows would get 12
        // base points instead of 8.
        DungeonManager::mission = mission;
        // A row without an event also lands on the custom asset here, which has no effect because
        // the next line leaves the node unregistered.
        node.event = c.event == Event::Random ? random : c.event == Event::Primary ? primary : custom;
        DungeonManager::dungeonEvent = c.event == Event::None ? nullptr : &node;
        DungeonManager::dungeonAwakeGauge->SetAwakeValue(c.awake);
        ExtraVexils(c.m);
        // One template serves all rows, so loading an empty object must also clear the previous
        // bonus. The last row depends on it: 2 points left over from the row before would give 13
        // instead of 11.
        nlohmann::json fields = nlohmann::json::object();
        if (c.bonus) fields = {{"armyCapacityConstraint", true}, {"armyCapacityConstraintValue", *c.bonus}};
        layout->LoadFields(Engine::FieldReader(fields, "Room"));
        BattleManager::room = room;
        EXPECT_EQ(Config::GetBattleDeploymentCapacity(), c.expected);
    }

    // A value without the flag adds nothing.
    layout->LoadFields(Engine::FieldReader(nlohmann::json{{"armyCapacityConstraintValue", 5}}, "Room"));
    // The last row left the option at -10, which alone would give 11, so the other inputs are made
    // neutral before the template is judged.
    DungeonManager::dungeonEvent = nullptr;
    DungeonManager::dungeonAwakeGauge->SetAwakeValue(0);
    ExtraVexils(0);
    EXPECT_EQ(Config::GetBattleDeploymentCapacity(), 12);
}

TEST_F(BattleGameplayConfigTest, WithoutABattleOrAMissionThosePartsAddNothing)
{
    // An event in progress but no mission: it cannot be told apart, so it keeps the base.
    StubDungeonEventNode node(content.Named<DungeonEvent>("DungeonEvent_TutorialEnd"));
    DungeonManager::dungeonEvent = &node;
    // The same asset gives 8 in the random-fight rows above, where a mission is set.
    EXPECT_EQ(Config::GetBattleDeploymentCapacity(), 12);
    // An event node without an event asset is no event.
    DungeonManager::mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
    // The mission is now present, so only the missing asset keeps the result at 12.
    node.event = nullptr;
    EXPECT_EQ(Config::GetBattleDeploymentCapacity(), 12);
    // A battle room without a chosen template adds nothing either.
    Engine::Application app{SceneTests::ContentDir()};
    BattleManager::room = app.Scenes().CreateScene("Battle")->CreateGameObject("Room")->AddComponent<Room>();
    EXPECT_EQ(Config::GetBattleDeploymentCapacity(), 12);
    // Cleared while the application that owns the room still exists.
    BattleManager::room = nullptr;
}

TEST_F(BattleGameplayConfigTest, ContainerPointsAreSixAndTheCampaignOption)
{
    // The share is truncated here too: -25 percent of 6 is -1.5, cut to -1, which leaves 5, and 25
    // percent adds 1 for 7. At -100 nothing remains.
    const struct {
        int m;
        int expected;
    } cases[] = {{0, 6}, {-25, 5}, {50, 9}, {25, 7}, {-100, 0}};
    // Has to come before the loop, because ExtraVexils loads a campaign that stays until TearDown.
    EXPECT_EQ(Config::GetBattleDeploymentCapacityInContainer(), 6) << "outside a campaign";
    for (const auto& c : cases) {
        ExtraVexils(c.m);
        EXPECT_EQ(Config::GetBattleDeploymentCapacityInContainer(), c.expected) << c.m;
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
