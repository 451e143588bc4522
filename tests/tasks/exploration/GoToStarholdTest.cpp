#include "tasks/exploration/DungeonEventTaskFixture.h"

#include "data/AttributeModifierContainer.h"
#include "entities/EntityLife.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeKyrathiDrudge.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilWarriorDataBase.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/StatsContainer.h"
#include "hub/TroopBlueprint.h"
#include "entities/ForgewrightDataBase.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataStarholdTeam.h"
#include "support/HubReturns.h"
#include "support/LogCapture.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskPlayerInit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::DungeonAwakeGauge;
using Cindral::Dungeon::Exploration::Tasks::TaskExploGoToStarhold;
using Cindral::Hub::Deployment;
using MISSION_STATE = Cindral::Hub::MissionData::MISSION_STATE;
using Texts = std::vector<std::string>;

// A player unit's entity that names only its definition.
class DefinitionEntity : public E::IEntity {
public:
    explicit DefinitionEntity(std::shared_ptr<E::EntityDataBase> definition) : definition(std::move(definition)) {}
    std::shared_ptr<E::EntityDataBase> RefData() const override { return definition; }
    void RefData(std::shared_ptr<E::EntityDataBase> value) override { definition = std::move(value); }
    Brasswick::Engine::Component* GetComponent() const override { return nullptr; }
    E::INode* GetNode() const override { return nullptr; }
    void Reset() override {}
    Brasswick::Engine::Routine Spawn() override { co_return; }
    void RefreshData() override {}
    E::EntityDataBase::TYPE GetEntityType() const override { return definition->GetEntityType(); }
    bool IsTroop() const override { return true; }

private:
    std::shared_ptr<E::EntityDataBase> definition;
};

// The return to the hub at the end of a mission: the campaign's squad record with its
// commanders and unlocked troops, a current deployment, the player's side and, per test, the
// mission's units with the health they end on.
class GoToStarholdTest : public DungeonEventTaskFixture {
protected:
    GoToStarholdTest()
    {
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        DungeonManager::cindralPlayables.clear();
        EXPECT_TRUE(RunRecorded(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit>(
            gameContent.Named<E::Player>("Player_Cindral"))));
        side = DungeonManager::GetCindral();
        campaign->dataStarhold->currentDeployment = std::make_shared<Deployment>();
        campaign->dataDungeon = std::make_shared<Cindral::Saves::SaveDataDungeon>();
        campaign->dataBattle = std::make_shared<Cindral::Saves::SaveDataBattle>();
        DungeonManager::dungeonAwakeGauge = std::make_shared<DungeonAwakeGauge>();
        DungeonManager::dungeonAwakeGauge->SetAwakeValue(12);
    }
    ~GoToStarholdTest() override
    {
        DungeonManager::cindralPlayables.clear();
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
    }

    Cindral::Saves::SaveDataStarholdTeam& Team() { return *campaign->dataStarhold->team; }
    Deployment& Run() { return *campaign->dataStarhold->currentDeployment; }

    // A unit of kind T of the player's with its record and the health it ends on.
    template <class T>
    T* Unit(const char* name, int health, E::IEntity* entity)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<E::Node>();
        T* unit = object->AddComponent<T>();
        auto definition = std::make_shared<E::VexilWarriorDataBase>();
        definition->life = E::EntityLife(1000, 0, 0);
        definition->life.hp = health;
        definitions.push_back(definition);
        unit->Record().Setup(entity, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        unit->SetPlayer(gameContent.Named<E::Player>("Player_Cindral"));
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        DungeonManager::AddCindralPlayable(unit);
        return unit;
    }
    E::NodeForgewright* Commander(const char* name, int health, const std::shared_ptr<Cindral::Hub::ForgewrightData>& record)
    {
        E::NodeForgewright* unit = Unit<E::NodeForgewright>(name, health, nullptr);
        if (record) unit->Record().entityDataGuid = record->GetGuid();
        return unit;
    }
    E::NodeKyrathiDrudge* Troop(const char* name, int health, std::shared_ptr<E::EntityDataBase> definition)
    {
        entities.push_back(std::make_unique<DefinitionEntity>(std::move(definition)));
        return Unit<E::NodeKyrathiDrudge>(name, health, entities.back().get());
    }

    E::NodePlayer* side = nullptr;
    std::vector<std::shared_ptr<E::VexilWarriorDataBase>> definitions;
    std::vector<std::unique_ptr<DefinitionEntity>> entities;
};

// What is tested: the run record the return writes.
// Actions: a side that found 37 hub currency and visited three rooms, a dead commander, a
// living one above its maximum, a commander unknown to the squad, two troops of one unlocked
// kind and one of a kind never unlocked; return as SUCCESS with saving.
// Expected: earnings, state, statistics with three rooms, the dead one dead at 0, the living
// one at its maximum, the unknown skipped; one troop result with both lives; the mission's
// gauge; no mission or battle left in the save; the return sound and the hub step.
TEST_F(GoToStarholdTest, TheReturnWritesTheRunIntoTheCurrentDeployment)
{
    ASSERT_NE(side, nullptr);
    for (const char* name : {"Forgewright_Aldren", "Forgewright_Maelis"}) {
        auto record = std::dynamic_pointer_cast<Cindral::Hub::ForgewrightData>(
            Cindral::Hub::EntityData::Create(gameContent.Named<E::ForgewrightDataBase>(name)));
        ASSERT_NE(record, nullptr) << name;
        Team().AddForgewright(record);
    }
    Team().UnlockedTroop(gameContent.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_VanguardMelee"));
    const std::vector<std::shared_ptr<Cindral::Hub::EntityData>> troops = Team().GetBestAvailableTroops();
    ASSERT_FALSE(troops.empty()) << "a new campaign has a troop kind unlocked";
    auto sideData = side->GetNodePlayerData();
    sideData->resourceData = 37;
    sideData->visitedRooms = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    ASSERT_NE(sideData->statistics, nullptr);

    const auto& fallen = Team().forgewrightsData[0];
    const auto& standing = Team().forgewrightsData[1];
    const int maximum = standing->GetMaxLife();
    ASSERT_GT(maximum, 0);
    ASSERT_LT(maximum, 900);
    Commander("Fallen", 0, fallen);
    auto* alive = Commander("Standing", 900, standing);
    Commander("Stranger", 50, nullptr);
    Troop("Drudge A", 7, troops[0]->baseData);
    Troop("Drudge B", 9, troops[0]->baseData);
    Troop("Unknown", 5, std::make_shared<E::VexilWarriorDataBase>());

    HubReturns::Audio(*app).Clear();
    ASSERT_TRUE(RunRecorded(std::make_shared<TaskExploGoToStarhold>(MISSION_STATE::SUCCESS, true)));

    Deployment& run = Run();
    EXPECT_EQ(run.dataEarned, 37);
    EXPECT_EQ(run.missionState, MISSION_STATE::SUCCESS);
    ASSERT_EQ(run.stats, sideData->statistics);
    EXPECT_EQ(run.stats->discoveredRooms, 3);
    ASSERT_EQ(run.forgewrightResult.size(), 2u) << "the commander the squad does not know is left out";
    EXPECT_EQ(run.forgewrightResult[0].first, fallen);
    EXPECT_TRUE(run.forgewrightResult[0].second.dead);
    EXPECT_EQ(run.forgewrightResult[0].second.currentLife, 0);
    EXPECT_EQ(run.forgewrightResult[1].first, standing);
    EXPECT_FALSE(run.forgewrightResult[1].second.dead);
    EXPECT_EQ(run.forgewrightResult[1].second.currentLife, maximum) << "never above the maximum";
    EXPECT_EQ(standing->statistics, alive->GetNodeForgewrightData()->statistics);
    ASSERT_EQ(run.troopResult.size(), 1u) << "a kind never unlocked is left out";
    EXPECT_EQ(run.troopResult[0].first->baseData, troops[0]->baseData);
    EXPECT_EQ(run.troopResult[0].second.lifeCurrents, (std::vector<int>{7, 9}));
    EXPECT_EQ(run.awakeGauge, DungeonManager::dungeonAwakeGauge);
    EXPECT_EQ(campaign->dataDungeon, nullptr);
    EXPECT_EQ(campaign->dataBattle, nullptr);
    EXPECT_EQ(HubReturns::Count(*app), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "StepUILoadingGoToStarhold"), 1);
}

// What is tested: the returns that write nothing, and where the last mission of the second
// pack goes.
// Actions: return without saving, in a developer test start, without a current deployment, and
// from the pack's last mission (lost).
// Expected: the record and the save's mission records untouched in the first three (a warning
// for the missing deployment only); the return goes on each time, to the hub or, for the pack's
// last mission, to its victory ending.
TEST_F(GoToStarholdTest, ReturnsThatWriteNothingStillLeaveAndThePacksLastMissionEndsItsChain)
{
    const struct {
        const char* name;
        bool needSave;
        DungeonManager::TEST_MOD mode;
        bool deployment;
        bool lastOfPack;
        bool writes;
        int warnings;
        const char* step;
    } rows[] = {
        {"no save", false, DungeonManager::TEST_MOD::NONE, true, false, false, 0, "StepUILoadingGoToStarhold"},
        {"test start", true, DungeonManager::TEST_MOD::DUNGEON, true, false, false, 0, "StepUILoadingGoToStarhold"},
        {"no deployment", true, DungeonManager::TEST_MOD::NONE, false, false, false, 1, "StepUILoadingGoToStarhold"},
        {"pack's last", true, DungeonManager::TEST_MOD::NONE, true, true, true, 0, "StepUILoadingGoToEndingVictoryDlcSchismar"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DungeonManager::testMod = row.mode;
        DungeonManager::mission = mission;
        mission->isLastDlcSchismarMission = row.lastOfPack;
        auto deployment = row.deployment ? std::make_shared<Deployment>() : nullptr;
        if (deployment) deployment->missionState = MISSION_STATE::PENDING;
        campaign->dataStarhold->currentDeployment = deployment;
        auto dungeon = std::make_shared<Cindral::Saves::SaveDataDungeon>();
        campaign->dataDungeon = dungeon;
        HubReturns::Audio(*app).Clear();
        LogCapture log;

        ASSERT_TRUE(RunRecorded(std::make_shared<TaskExploGoToStarhold>(MISSION_STATE::FAILED, row.needSave)));

        if (deployment) {
            EXPECT_EQ(deployment->missionState, row.writes ? MISSION_STATE::FAILED : MISSION_STATE::PENDING);
        }
        EXPECT_EQ(campaign->dataDungeon == nullptr, row.writes);
        if (!row.writes) {
            EXPECT_EQ(campaign->dataDungeon, dungeon);
        }
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"no current deployment"}), row.warnings);
        EXPECT_EQ(HubReturns::Count(*app), 1);
        Texts loading;
        for (const std::string& step : steps) {
            if (step.rfind("StepUILoadingGoTo", 0) == 0) loading.push_back(step);
        }
        EXPECT_EQ(loading, Texts{row.step});
    }
}

} // namespace
