// From the ship into a mission, as the player sees it: a new campaign, the first giver's
// mission deployed with one commander, the loading screen, then the generated tomb behind it
// once the screen has faded. The shipped boot, menu, hub and mission scenes on a copy of the
// shipped content. With CINDRAL_SCREENSHOT_DIR set, the map is photographed into that folder.

#include "HubRoadFixture.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "entities/INodePlayable.h"
#include "framework/camera/CameraContainer.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "platform/audio/AudioCall.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"

#include <gmock/gmock.h>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Exploration::DungeonManager;

class ExplorationRoadTest : public HubRoadTest {
protected:
    ExplorationRoadTest()
    {
        for (const char* scene : {"Exploration", "DungeonUITablet", "BattleConfig"}) UseShippedScene(scene);
    }

    // The first giver's mission, deployed with its first commander (given a skill, so the
    // window takes it).
    std::shared_ptr<Hub::Mission> DeployTheFirstMission()
    {
        auto* hub = SaveManager::Get()->dataStarhold.get();
        const auto commander = hub->team->forgewrightsData.at(0);
        const auto skill = content.Named<Dungeon::Data::Skill>("Forge Axe");
        for (int index = 0; skill && index < 2; ++index) {
            commander->skills.push_back(std::make_shared<Dungeon::Data::SkillInstance>(skill, false));
        }
        Hub::UIStarholdWindowDeployment* window = OpenTheFirstDeployment();
        const std::shared_ptr<Hub::MissionData> mission = window->missionData;
        if (!mission) return nullptr;
        ClickOn(window->Portraits().at(0)->GetGameObject());
        if (!window->HasForgewright(commander)) ADD_FAILURE() << "the commander was not taken";
        ClickOn(window->LaunchButton()->GetGameObject());
        return mission->mission;
    }

    bool Played(const std::string& prefix, std::size_t mark)
    {
        const auto& calls = Recorder().Calls();
        return std::any_of(calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end(), [&](const AudioCall& call) {
            return call.kind == AudioCall::Kind::Start && call.path.rfind(prefix, 0) == 0;
        });
    }
};

TEST_F(ExplorationRoadTest, TheLaunchBuildsTheTombAndLiftsTheLoadingScreenOverTheStartRoom)
{
    ArriveOnTheShip();
    const auto mission = DeployTheFirstMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->name, "Mission_Sethnar_01");
    ASSERT_GE(TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 300), 0);
    const std::size_t mark = Mark();
    now = now + TimeSpan::FromSeconds(3600);
    const auto launchedAt = now;
    ASSERT_GE(TickUntil([&] { return Loaded("Exploration") && DungeonManager::map != nullptr; }, 600), 0);
    // The loading screen fades over 2 s once the tomb stands.
    ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 600), 0);
    TickSeconds(0.5f);

    const Dungeon::Exploration::Map* map = DungeonManager::map.get();
    ASSERT_NE(map, nullptr) << log.Text();
    EXPECT_EQ(DungeonManager::mission, mission);
    EXPECT_TRUE(DungeonManager::go.Get()->ActiveInHierarchy()) << "the exploration view is shown";
    // Every room with its borders, the roads laid, the floor with its holes.
    ASSERT_GE(map->GetRoomTiles().size(), 2u);
    for (const auto* room : map->GetRoomTiles()) {
        EXPECT_TRUE(room->GetGameObject()->ActiveInHierarchy()) << room->GetGameObject()->Name();
        EXPECT_GT(room->GetGameObject()->ChildCount(), 0u) << room->GetGameObject()->Name();
    }
    EXPECT_FALSE(map->GetRoomConnections().empty());
    EXPECT_GT(map->ContainerConnection()->ChildCount(), 0u);
    EXPECT_EQ(map->GenerateFloorCount(), 1);
    EXPECT_GT(map->ContainerFloor()->ChildCount(), 0u);
    int holes = 0;
    for (int x = 0; x < map->width; ++x) {
        for (int y = 0; y < map->height; ++y) holes += map->IsHole(x, y) ? 1 : 0;
    }
    EXPECT_GT(holes, 0);

    // The camera over the start room; the squad waits out of sight.
    const Dungeon::Exploration::RoomTile* start = map->GetStartRoom();
    ASSERT_NE(start, nullptr);
    auto* rig = Find("Exploration", "Exploration/Engine3D/CameraRig");
    ASSERT_NE(rig, nullptr);
    const glm::vec3 camera = rig->GetTransform().Position();
    const glm::vec3 room = start->GetGameObject()->GetTransform().Position();
    EXPECT_NEAR(camera.x, room.x, 0.5f);
    EXPECT_NEAR(camera.z, room.z, 0.5f);
    std::size_t units = 0;
    for (auto* unit : DungeonManager::GetAllCindralPlayable()) {
        ++units;
        auto* object = dynamic_cast<Brasswick::Engine::Component*>(unit)->GetGameObject();
        EXPECT_FALSE(object->ActiveInHierarchy() && object->GetTransform().Position().x < 1000.0f) << object->Name();
    }
    EXPECT_EQ(units, 1u);

    // Ambience and an exploration track.
    EXPECT_TRUE(Played("event:/Ambiance/", mark));
    EXPECT_TRUE(Played("event:/Music/M_Music_Explo", mark));
    // One autosave, holding the mission, written at the start-up.
    std::vector<std::shared_ptr<Saves::SaveState>> written;
    for (const auto& state : SaveManager::GetAutoSaveStates()) {
        if (state && state->data.dateUpdated == launchedAt) written.push_back(state);
    }
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0]->data.state, Saves::SaveState::Data::STATE::DUNGEON);
    EXPECT_THAT(written[0]->data.missionName, ::testing::HasSubstr(I2LocalizationManager::TranslateAndFormat(mission->missionName)));
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
    Photograph("exploration-road-headless.png");
}

} // namespace
} // namespace Cindral::Boot::MenuTests
