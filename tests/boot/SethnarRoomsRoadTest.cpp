// What is tested: each fight room of the first sector and of the tutorial, opened on its own with
// its test squad, played to its end by input.
// Actions: deployment by clicks and Start battle; then each turn attacks the weakest enemy in
// reach, or walks toward the nearest, and ends.
// Expected: the battle is won, its enemies are the ones the room sets out, and nothing logs an
// error or a warning.

#include "BattlePlayFixture.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;

struct SethnarRoom {
    const char* scene;
    // The enemies the kill-all objective counts once the battle is set up.
    std::size_t enemies;
};

class SethnarRoomsRoadTest : public BattlePlayFixture, public ::testing::WithParamInterface<SethnarRoom> {
protected:
    SethnarRoomsRoadTest()
    {
        UseShippedScene(GetParam().scene);
        photographs = true;
    }
};

TEST_P(SethnarRoomsRoadTest, TheRoomIsWonByTheStartingSquad)
{
    const SethnarRoom& room = GetParam();
    ASSERT_NE(PlayToTheCommandersTurn(room.scene), nullptr) << log.Text();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Config::SearchBattleConstraints::GetRemainingEnemies().size(), room.enemies);
    std::string photo = std::string("room-") + room.scene + "-headless.png";
    std::transform(photo.begin(), photo.end(), photo.begin(), [](char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    Photograph(photo);

    PlayTheBattle();
    if (HasFatalFailure()) return;
    std::string story;
    for (const Strike& strike : strikes) story += "\n" + strike.attacker + " " + strike.skill + " on " + strike.target + ": -" + std::to_string(strike.healthLost);
    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::VICTORY) << story;
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
    // The call for reinforcements has no tutorial dialog of its own yet, and says so each call.
    EXPECT_EQ(log.Count(LogType::Warning) - log.Count(LogType::Warning, {"tutoBattleReinforcement"}), 0) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Rooms, SethnarRoomsRoadTest,
                         ::testing::Values(SethnarRoom{"Tutorial_FirstFight", 2}, SethnarRoom{"Tutorial_LastFight", 3},
                                           SethnarRoom{"Sethnar_Fight_02", 3}, SethnarRoom{"Sethnar_Fight_03", 3},
                                           SethnarRoom{"Sethnar_Lord_01", 2}),
                         [](const ::testing::TestParamInfo<SethnarRoom>& info) { return std::string(info.param.scene); });

} // namespace
} // namespace Cindral::Boot::MenuTests
