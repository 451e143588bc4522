// Every fight and boss room the shipped game can draw, opened on its own as `cindral
// --open-scene` opens it, over the game's content read with its behaviour trees, up to its
// deployment: a room that cannot be set up shows here before a mission draws it.

#include "BattlePlayFixture.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

namespace fs = std::filesystem;

// The shipped rooms of kind fight (0) or boss (3) whose scene is written, by name. A room of the
// pools without its scene is a load error the content tests report.
std::vector<std::string> ShippedBattleRooms()
{
    const fs::path content(CINDRAL_SOURCE_CONTENT_DIR);
    std::vector<std::string> rooms;
    for (const auto& entry : fs::recursive_directory_iterator(content / "definitions")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json asset = nlohmann::json::parse(in, nullptr, false);
        if (!asset.is_object() || asset.value("type", "") != "RoomData") continue;
        const int kind = asset.value("roomType", -1);
        const std::string name = asset.value("name", "");
        if ((kind == 0 || kind == 3) && fs::is_regular_file(content / "scenes" / (name + ".json"))) rooms.push_back(name);
    }
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

class EveryRoomOpensRoadTest : public BattlePlayFixture, public ::testing::WithParamInterface<std::string> {
protected:
    EveryRoomOpensRoadTest() { UseShippedScene(GetParam()); }
};

// What is tested: one shipped fight or boss room opened on its own.
// Actions: open the room's scene as the developer start does; tick, reading on each enemy
//   kind's introduction as a player does, until its deployment waits.
// Expected: the deployment comes with its bar of the squad to place; the room's load and set-up
//   log no error.
TEST_P(EveryRoomOpensRoadTest, ReachesItsDeploymentWithNoError)
{
    const std::string& room = GetParam();
    OpenTheRoom(room);
    if (HasFatalFailure()) return;
    // The game's configuration turns the log off as it loads; the test reads what the room says.
    ASSERT_GE(TickUntil([&] {
        Brasswick::Engine::Log::SetEnabled(true);
        ReadOnAnIntroduction();
        return Deployment() != nullptr && !LoadingShown() && !Dungeon::UI::StoryManager::isDisplayed;
    }, 2400), 0) << room << " never reached its deployment\n" << log.Text();
    Tick(30);
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    ASSERT_NE(bar, nullptr) << room;
    EXPECT_FALSE(bar->GetEntries().empty()) << room << ": a squad to deploy";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0) << room << "\n" << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryRoomOpensRoadTest, ::testing::ValuesIn(ShippedBattleRooms()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace Cindral::Boot::MenuTests
