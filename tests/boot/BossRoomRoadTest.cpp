// Each boss room as the player meets it: the shipped room opened on its own as `cindral
// --open-scene` opens it, over the game's content read with its behaviour trees, its deployment
// played by clicks up to the squad's first turn, and photographed there.

#include "BattlePlayFixture.h"

#include "entities/INode.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilOrrivax.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/LogType.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using LordSearch = Config::SearchINodeDestroyableFactory;
using Dungeon::Entities::INode;

struct BossRoomCase {
    const char* name;   // the picture's and the test's name
    const char* scene;  // the shipped room
    // The bosses the squad faces at its first turn.
    std::function<std::vector<INode*>()> bosses;
    // How many of them the first turn's view holds: all of them, unless the room is wider than
    // the view.
    std::size_t inView = 1;
};
void PrintTo(const BossRoomCase& room, std::ostream* out) { *out << room.scene; }

std::vector<INode*> FiveLords()
{
    return {LordSearch::GetNodeLordSethnar(), LordSearch::GetNodeLordMorkhal(), LordSearch::GetNodeLordTirzhel(),
            LordSearch::GetNodeLordQuthran(), LordSearch::GetNodeLordAshbarad()};
}

const std::vector<BossRoomCase>& BossRooms()
{
    static const std::vector<BossRoomCase> rooms = {
        {"sethnar", "Sethnar_Boss", [] { return std::vector<INode*>{LordSearch::GetNodeLordSethnar()}; }},
        {"morkhal", "Morkhal_Boss", [] { return std::vector<INode*>{LordSearch::GetNodeLordMorkhal()}; }},
        {"tirzhel", "Tirzhel_Boss", [] { return std::vector<INode*>{LordSearch::GetNodeLordTirzhel()}; }},
        {"quthran", "Quthran_Boss", [] { return std::vector<INode*>{LordSearch::GetNodeLordQuthran()}; }},
        {"ashbarad", "Ashbarad_Boss", [] { return std::vector<INode*>{LordSearch::GetNodeLordAshbarad()}; }},
        {"orrivax", "Orrivax_Boss", [] { return std::vector<INode*>{LordSearch::GetNodeOrrivax()}; }},
        // Opened alone, no lord is beaten yet: the five stand at their posts and the overlord
        // waits for them.
        {"velkhor", "Velkhor_Boss", FiveLords, 2},
    };
    return rooms;
}

class BossRoomRoadTest : public BattlePlayFixture, public ::testing::WithParamInterface<BossRoomCase> {
protected:
    BossRoomRoadTest() { UseShippedScene(GetParam().scene); }
};

// What is tested: a boss room from its opening to the squad's first turn, as the player sees it.
// Actions: open the room, read its introductions and popups on, deploy the commander by clicks,
//   start the battle and wait for the commander's control; photograph the battle.
// Expected: the commander holds its turn with the battle's HUD up; each boss of the room is in
//   it, on the room's grid and inside the view; nothing on the way logs a warning or an error.
TEST_P(BossRoomRoadTest, TheSquadsFirstTurnFacesTheBossInView)
{
    const BossRoomCase& room = GetParam();
    Dungeon::Entities::INodePlayable* commander = PlayToTheCommandersTurn(room.scene);
    if (HasFatalFailure()) return;
    ASSERT_NE(commander, nullptr) << log.Text();
    // The camera settles on the unit whose turn it is.
    ReadPopupsFor(2.0f);
    ASSERT_TRUE(PlayerReady()) << BlackboxManager::LogTasks();
    Photograph(std::string("boss-") + room.name + "-headless.png");

    std::size_t seen = 0;
    std::string where;
    for (INode* boss : room.bosses()) {
        ASSERT_NE(boss, nullptr) << "a boss of the room is missing at the first turn";
        SCOPED_TRACE(NameOf(boss));
        EXPECT_FALSE(boss->GetGridNodes().empty()) << "the boss stands on the room's grid";
        for (const auto* cell : boss->GetGridNodes()) EXPECT_NE(cell, nullptr) << "the boss stands on the room's grid";
        const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(boss->GetCenterPosition());
        seen += screen.z > 0.0f && screen.x >= 0.0f && screen.x <= 1280.0f && screen.y >= 0.0f && screen.y <= 720.0f;
        where += NameOf(boss) + " at " + std::to_string(screen.x) + ", " + std::to_string(screen.y) + "\n";
    }
    EXPECT_GE(seen, room.inView) << where;
    for (const auto& entry : log.entries) {
        EXPECT_TRUE(entry.type != Brasswick::Engine::LogType::Warning && entry.type != Brasswick::Engine::LogType::Error &&
                    entry.type != Brasswick::Engine::LogType::Exception)
            << Brasswick::Engine::LogTypeName(entry.type) << ": " << entry.message;
    }
}

INSTANTIATE_TEST_SUITE_P(EachBoss, BossRoomRoadTest, ::testing::ValuesIn(BossRooms()),
                         [](const ::testing::TestParamInfo<BossRoomCase>& info) { return std::string(info.param.scene); });

} // namespace
} // namespace Cindral::Boot::MenuTests
