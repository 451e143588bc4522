#include "QueryStandIns.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchCinematicConstraints.h"
#include "platform/render/Bounds.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/CinematicData.h"
#include "tasks/interactive/CinematicStep.h"

namespace QueryTests {
namespace {

using Cindral::Config::SearchCinematicConstraints;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Battle::TurnManager;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Interactive::Cinematic;
using Cindral::Dungeon::Interactive::CinematicData;
using Cindral::Dungeon::Interactive::CinematicStep;
using TRIGGERS = Cinematic::TRIGGERS;

// A cinematic with a battle turn order and the player's side in a room two rooms from the start.
class CinematicQueriesTest : public QueryFixture {
protected:
    CinematicQueriesTest()
    {
        cinematic = Make<Cinematic>("Cinematic");
        cinematic->data = std::make_shared<CinematicData>();
        turns = Make<TurnManager>("Turns");
        BattleManager::turnManager = turns;
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(40.0f, 40.0f, 0.0f));
        DungeonManager::map = std::make_unique<Cindral::Dungeon::Exploration::Map>(nullptr, bounds, scene);
        room = DungeonManager::map->SetupRoom(10.0f, 20.0f, nullptr);
        room->bfsData.range = 2;
        auto* side = Make<NodePlayer>("Cindral side");
        side->GetNodePlayerData()->player = Asset<Player>("Player_Cindral");
        side->GetNodePlayerData()->room = room->GetPosition();
        DungeonManager::players.push_back(side);
    }
    ~CinematicQueriesTest() override
    {
        BattleManager::turnManager = nullptr;
        DungeonManager::map.reset();
        DungeonManager::players.clear();
    }

    std::shared_ptr<CinematicStep> Step(TRIGGERS trigger, int turn = 0, int range = 0, bool disable = false)
    {
        auto step = std::make_shared<CinematicStep>();
        step->trigger = trigger;
        step->fullTurnNumber = turn;
        step->roomRange = range;
        step->disable = disable;
        step->GetGuid();
        cinematic->steps.push_back(step);
        return step;
    }

    Cinematic* cinematic = nullptr;
    TurnManager* turns = nullptr;
    Cindral::Dungeon::Exploration::RoomTile* room = nullptr;
};

// What is tested: which step of a cinematic answers a trigger.
// Actions: add a disabled launch step, a turn-2 step, a turn-3 step, an idle step at range 2
// and one at range 1; step through turns, mark the turn-2 step done, move the side's room.
// Expected: the turn-2 step only in turn 2 and never once done; the idle step of the room's
// range; disabled steps, other triggers and a missing cinematic never.
TEST_F(CinematicQueriesTest, AStepAnswersItsOwnTriggerTurnAndRoomRangeOnce)
{
    Step(TRIGGERS::BATTLE_LAUNCH, 0, 0, true);
    const auto turnTwo = Step(TRIGGERS::BATTLE_TURN_BEGIN, 2);
    const auto turnThree = Step(TRIGGERS::BATTLE_TURN_BEGIN, 3);
    Step(TRIGGERS::DUNGEON_IDLE, 0, 1);
    const auto idle = Step(TRIGGERS::DUNGEON_IDLE, 0, 2);

    const struct {
        int turn;
        std::shared_ptr<CinematicStep> expected;
    } turnRows[] = {{1, nullptr}, {2, turnTwo}, {3, turnThree}};
    for (const auto& row : turnRows) {
        turns->SetNbTurn(row.turn);
        EXPECT_EQ(SearchCinematicConstraints::HasCinematic(cinematic, TRIGGERS::BATTLE_TURN_BEGIN), row.expected)
            << "turn " << row.turn;
    }
    turns->SetNbTurn(2);
    cinematic->data->cinematicStepDone.insert(turnTwo->GetGuid());
    EXPECT_EQ(SearchCinematicConstraints::GetStep(*cinematic, TRIGGERS::BATTLE_TURN_BEGIN), nullptr) << "done";
    EXPECT_EQ(SearchCinematicConstraints::GetStep(*cinematic, TRIGGERS::BATTLE_BEFORE_PLAYING), nullptr);
    EXPECT_EQ(SearchCinematicConstraints::GetStep(*cinematic, TRIGGERS::BATTLE_LAUNCH), nullptr) << "disabled";
    EXPECT_EQ(SearchCinematicConstraints::GetStep(*cinematic, TRIGGERS::DUNGEON_IDLE), idle);
    room->bfsData.range = 5;
    EXPECT_EQ(SearchCinematicConstraints::GetStep(*cinematic, TRIGGERS::DUNGEON_IDLE), nullptr);
    EXPECT_EQ(SearchCinematicConstraints::HasCinematic(nullptr, TRIGGERS::BATTLE_LAUNCH), nullptr);
    BattleManager::turnManager = nullptr;
    EXPECT_FALSE(SearchCinematicConstraints::CheckStep(*cinematic, turnThree.get(), TRIGGERS::BATTLE_TURN_BEGIN))
        << "outside a battle";
    EXPECT_FALSE(SearchCinematicConstraints::CheckStep(*cinematic, nullptr, TRIGGERS::BATTLE_LAUNCH));
}

} // namespace
} // namespace QueryTests
