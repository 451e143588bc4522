/*
 * Exercises a dungeon marker together with the data record it owns: how the marker is created and
 * initialised, what the record writes to JSON and reads back, and how cleaning the mission resets
 * the walking flag. That flag is static and shared by all markers, so the fixture cleans the
 * mission after each test to keep one test's value from reaching the next.
 */
#include "platform/scene/SceneTestSupport.h"

#include "gameeffects/GameEffectNodeDungeonPointerSetPosition.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;

// A record that counts the calls its marker makes of it.
class CountingPointerData : public NodeDungeonPointerData {
public:
    // Keeps the node passed in, so a test can check both the number of calls and which marker made
    // them.
    void Init(NodeDungeonPointer* node) override { inits.push_back(node); }
    std::vector<NodeDungeonPointer*> inits;
};

class NodeDungeonPointerTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the application and its markers still
    // exist during this clean-up.
    ~NodeDungeonPointerTest() override { DungeonManager::Clean(); }

    NodeDungeonPointer* Marker(const char* name)
    {
        return scene->CreateGameObject(name)->AddComponent<NodeDungeonPointer>();
    }

    // Must stay declared before scene, whose initialiser uses it.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
};

TEST_F(NodeDungeonPointerTest, ANewMarkerStandsAtTheOriginAndItsInitialisationRunsItsRecordsInit)
{
    // Starts from a lowered walking flag, whatever ran earlier in the same process.
    DungeonManager::Clean();
    auto* marker = Marker("PointerCindral");
    ASSERT_NE(marker->data, nullptr);
    EXPECT_EQ(marker->data->position, glm::vec2(0.0f));
    EXPECT_EQ(marker->nodeControllable, nullptr);
    EXPECT_FALSE(NodeDungeonPointer::isMoving);
    EXPECT_NE(Marker("PointerVexil")->data, marker->data) << "each marker makes its own record";

    auto counting = std::make_shared<CountingPointerData>();
    // A position away from the origin, so the last check can tell that initialising leaves it
    // alone.
    counting->position = {4.0f, 2.0f};
    marker->data = counting;
    marker->Prepare();
    EXPECT_TRUE(counting->inits.empty()) << "preparing does nothing";
    marker->Initialize();
    EXPECT_EQ(counting->inits, std::vector<NodeDungeonPointer*>{marker});
    EXPECT_EQ(counting->position, glm::vec2(4.0f, 2.0f));
}

TEST_F(NodeDungeonPointerTest, OnlyThePositionIsSavedAndItComesBack)
{
    auto* marker = Marker("PointerCindral");
    // The position goes in through the game effect, so the saved value also shows that Apply
    // reaches the marker's own record.
    Blackbox::GameEffects::GameEffectNodeDungeonPointerSetPosition(marker, glm::vec2(7.0f, -3.0f)).Apply();

    Engine::TypeRegistry types;
    const Engine::Serializer serializer(types);
    Engine::SerializedData out;
    const auto written = serializer.Serialize(*marker->data, out);
    ASSERT_TRUE(written.ok) << written.error;
    const auto json = nlohmann::json::parse(out.json);
    ASSERT_TRUE(json.is_object()) << out.json;
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items()) names.push_back(name);
    // Compares the whole list of keys, so a further saved field fails the test just as a missing
    // position does.
    EXPECT_EQ(names, std::vector<std::string>{"position"}) << out.json;

    // A separate record, so the 7 and -3 found in it can only have come from the JSON.
    NodeDungeonPointerData read;
    const auto result = serializer.Deserialize(out.json, out.references, read);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(read.position, glm::vec2(7.0f, -3.0f));
}

// What: the mission is cleaned while the squad's markers walk between rooms.
// Actions: raise the walking flag, clean the mission.
// End state: the flag is down, so the next mission's rooms can be selected.
TEST_F(NodeDungeonPointerTest, CleaningTheMissionStopsTheSquadsWalk)
{
    // Raised directly, with no marker made: the flag belongs to the class, not to an instance.
    NodeDungeonPointer::isMoving = true;
    DungeonManager::Clean();
    EXPECT_FALSE(NodeDungeonPointer::isMoving);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
