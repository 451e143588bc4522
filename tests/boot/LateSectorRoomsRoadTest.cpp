// The fight rooms of the two late sectors and the rival sect's boss room, each opened on its own
// as `cindral --open-scene` opens it, over the game's content read with its behaviour trees,
// the mouse as the device.

#include "BattlePlayFixture.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"
#include "grid/GridNode.h"
#include "helpers/SearchBattleConstraints.h"
#include "hub/Mission.h"
#include "tasks/exploration/RoomData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;

struct RoomCase {
    const char* scene;
    // The enemies the first layout sets on the board at the deployment.
    std::size_t enemies;
};

class LateSectorRoomFixture : public BattlePlayFixture {
protected:
    // The room opened and brought to its deployment, the log read throughout (the game's
    // configuration turns it off as it loads).
    void OpenToTheDeployment(const char* scene)
    {
        OpenTheRoom(scene);
        if (HasFatalFailure()) return;
        ASSERT_GE(TickUntil([&] {
            Brasswick::Engine::Log::SetEnabled(true);
            ReadOnAnIntroduction();
            return Deployment() != nullptr && !LoadingShown() && !Dungeon::UI::StoryManager::isDisplayed;
        }, 1800), 0) << log.Text();
    }

    // The deployment bar's first unit put on its marked cell by clicks, Start battle, the start
    // tutorials read: the commander holds the control of its first turn.
    void Deploy()
    {
        ReadPopupsFor(4.0f);
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
        ASSERT_TRUE(bar && !bar->GetEntries().empty()) << "no deployment bar";
        ClickOn(bar->GetEntries().front()->GetGameObject());
        Tick(30);
        ClickOn(bar->StartButton()->GetGameObject());
        ASSERT_GE(TickUntil([&] {
            ReadAnyPopup();
            return PlayerControl() != nullptr && !PopupShown() && BlackboxManager::GetTimeline()->IsEmpty();
        }, 1800), 0) << "the commander never got the control";
        ReadPopupsFor(5.0f);
        ASSERT_NE(PlayerControl(), nullptr);
    }

    // The log's warnings and errors, leaving out what every room says alike: the units' HUD
    // lookups, the squad's model, the knock-out's look steps for the revivable renderer a unit
    // lacks, and the reinforcements' tutorial the story has no dialog for.
    int RoomComplaints() const
    {
        int complaints = 0;
        for (const auto& entry : log.entries) {
            if (entry.type != Brasswick::Engine::LogType::Warning && entry.type != Brasswick::Engine::LogType::Error) continue;
            if (entry.message.find("but the HUD doesn't exist") != std::string::npos) continue;
            if (entry.message.find("Units/Forgewright") != std::string::npos) continue;
            if (entry.message.find("RevivableDead] the renderer part") != std::string::npos) continue;
            if (entry.message.find("tutoBattleReinforcement") != std::string::npos) continue;
            ++complaints;
        }
        return complaints;
    }
};

class LateSectorRoomsRoadTest : public LateSectorRoomFixture, public ::testing::WithParamInterface<RoomCase> {
protected:
    LateSectorRoomsRoadTest() { UseShippedScene(GetParam().scene); }
};

// What is tested: a fight room of the late sectors played with the test squad's commander alone.
// Actions: deployment by clicks, then every turn attacks an enemy in reach, else walks toward
//   the nearest one and strikes if it can, and ends.
// Expected: the room loads and sets up without a warning or error of its own, every enemy its
//   first layout places stands on a cell of its grid, and the battle ends in victory.
TEST_P(LateSectorRoomsRoadTest, TheRoomLoadsCleanAndIsWonByClicks)
{
    const RoomCase room = GetParam();
    OpenToTheDeployment(room.scene);
    if (HasFatalFailure()) return;
    EXPECT_EQ(RoomComplaints(), 0) << log.Text();

    const auto enemies = Config::SearchBattleConstraints::GetRemainingEnemies();
    EXPECT_EQ(enemies.size(), room.enemies);
    for (auto* enemy : enemies) EXPECT_NE(enemy->GetGridNode(), nullptr) << NameOf(enemy) << " stands on the grid";

    Deploy();
    if (HasFatalFailure()) return;
    Photograph(std::string("room-") + room.scene + "-headless.png");
    PlayTheBattle();
    if (HasFatalFailure()) return;

    std::string story;
    for (const Strike& strike : strikes) story += "\n" + strike.attacker + " " + strike.skill + " on " + strike.target + ": -" + std::to_string(strike.healthLost);
    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::VICTORY) << story;
    EXPECT_TRUE(Config::SearchBattleConstraints::GetRemainingEnemies().empty());
    EXPECT_EQ(RoomComplaints(), 0) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Rooms, LateSectorRoomsRoadTest,
                         ::testing::Values(RoomCase{"Quthran_Fight_01", 2}, RoomCase{"Quthran_Fight_02", 2},
                                           RoomCase{"Ashbarad_Fight_01", 2}, RoomCase{"Ashbarad_Fight_02", 2}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.scene); });

class KyrathiRoomRoadTest : public LateSectorRoomFixture {
protected:
    KyrathiRoomRoadTest() { UseShippedScene("Kyrathi_Boss"); }
};

// What is tested: the rival sect's boss room, where the second campaign's last mission is fought.
// Actions: open the room and tick until its deployment waits; read the last mission's room.
// Expected: the last mission of the second campaign plays in this room; at the deployment the
//   sect's boss, with the servant it calls, and its two servants stand on cells of the grid as
//   the enemies to beat; photographed once the commander holds its first turn; the room's load
//   and set-up log no warning or error.
TEST_F(KyrathiRoomRoadTest, TheLastMissionsRoomSetsTheBossAndItsServantsOnTheBoard)
{
    const auto last = Named<Hub::Mission>("Mission_Schismar_X5");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isLastDlcSchismarMission);
    ASSERT_NE(last->dlcSchismarRoomData, nullptr);
    EXPECT_EQ(last->dlcSchismarRoomData->GetSceneName(), "Kyrathi_Boss");

    OpenToTheDeployment("Kyrathi_Boss");
    if (HasFatalFailure()) return;
    std::vector<std::string> names;
    const Dungeon::Entities::NodeKyrathiBoss* boss = nullptr;
    for (auto* enemy : Config::SearchBattleConstraints::GetRemainingEnemies()) {
        names.push_back(NameOf(enemy));
        EXPECT_NE(enemy->GetGridNode(), nullptr) << NameOf(enemy) << " stands on the grid";
        if (!boss) boss = dynamic_cast<const Dungeon::Entities::NodeKyrathiBoss*>(enemy);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DrudgeNorth", "DrudgeSouth", "Kyrathi"}));
    ASSERT_NE(boss, nullptr);
    const auto* record = dynamic_cast<const Dungeon::Entities::NodeKyrathiBossData*>(&boss->Record());
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record->drudgeStaticEntity, nullptr) << "the servant the boss calls";
    EXPECT_EQ(RoomComplaints(), 0) << log.Text();

    Deploy();
    if (HasFatalFailure()) return;
    Photograph("room-Kyrathi_Boss-headless.png");
}

} // namespace
} // namespace Cindral::Boot::MenuTests
