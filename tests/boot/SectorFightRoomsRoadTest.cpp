// What is tested: each fight room of the flooded vaults and the ember crypts, opened on its own
// with the test squad (a commander and one troop), played by input alone.
// Actions: deployment and Start battle by clicks, the troop fielded when reinforcements are
// called; each turn strikes the enemy in reach or walks toward the nearest, then ends.
// Expected: the room holds the enemies it is built with, every one of them acts, the battle is
// won, and nothing is logged as an error on the way.

#include "BattlePlayFixture.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

struct FightRoom {
    const char* scene;
    // The enemies its first layout places, by the names of their units.
    std::vector<std::string> enemies;
};

void PrintTo(const FightRoom& room, std::ostream* out) { *out << room.scene; }

class SectorFightRoomsRoadTest : public BattlePlayFixture, public ::testing::WithParamInterface<FightRoom> {
protected:
    SectorFightRoomsRoadTest()
    {
        UseShippedScene(GetParam().scene);
        fieldReserves = true;
    }

    // "Morkhal_Fight_01" -> "room-morkhal-fight-01-headless.png".
    static std::string PictureName(std::string scene)
    {
        for (char& c : scene) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return "room-" + scene + "-headless.png";
    }
};

TEST_P(SectorFightRoomsRoadTest, TheFirstLayoutIsWonByTheTestSquadPlayingByClicks)
{
    const FightRoom& room = GetParam();
    PlayToTheCommandersTurn(room.scene);
    if (HasFatalFailure()) return;

    std::vector<std::string> met;
    for (auto* enemy : Config::SearchBattleConstraints::GetRemainingEnemies()) met.push_back(NameOf(enemy));
    std::vector<std::string> expected = room.enemies;
    std::sort(met.begin(), met.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(met, expected) << "the enemies the battle counts";
    Photograph(PictureName(room.scene));
    if (HasFatalFailure()) return;

    PlayTheBattle();
    if (HasFatalFailure()) return;
    std::string story;
    for (const Turn& taken : turnsTaken) story += " " + taken.name + "@" + std::to_string(taken.fullTurn);
    for (const Strike& strike : strikes) story += "\n" + strike.attacker + " " + strike.skill + " on " + strike.target + ": -" + std::to_string(strike.healthLost);
    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::VICTORY) << "turns:" << story;
    for (const std::string& enemy : expected) {
        EXPECT_TRUE(std::any_of(turnsTaken.begin(), turnsTaken.end(), [&](const Turn& t) { return t.name == enemy; })) << enemy << " acted";
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Rooms, SectorFightRoomsRoadTest,
                         ::testing::Values(FightRoom{"Morkhal_Fight_01", {"Ravager", "Thalvern", "SpearGuard"}},
                                           FightRoom{"Morkhal_Fight_02", {"Thalvern", "Sentinel", "SpearGuard"}},
                                           FightRoom{"Tirzhel_Fight_01", {"Crawlith", "Scythid"}},
                                           FightRoom{"Tirzhel_Fight_02", {"Revenant", "SpearGuard", "Scythid"}}),
                         [](const ::testing::TestParamInfo<FightRoom>& info) { return std::string(info.param.scene); });

} // namespace
} // namespace Cindral::Boot::MenuTests
