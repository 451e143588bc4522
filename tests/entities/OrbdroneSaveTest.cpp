#include "OrbdroneFixture.h"

#include "blackbox/ITaskLoadData.h"
#include "data/AttributeLumivellRadius.h"
#include "data/AttributeModifierContainer.h"
#include "data/ISkill.h"
#include "entities/NodeData.h"
#include "framework/sound/FmodEventInstance.h"
#include "grid/TargetResearcherLumivell.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

namespace OrbdroneTests {
namespace {

using OrbdroneSaveTest = OrbdroneFixture;
using Cindral::Saves::ISavedInjectable;

// What the battle save writes for the drone, read back as the restore reads it.
std::vector<std::shared_ptr<ISavedInjectable>> SavedCopies(const NodeOrbdrone& drone)
{
    std::vector<std::shared_ptr<ISavedInjectable>> copies;
    for (auto record : drone.GetData()) {
        std::shared_ptr<ISavedInjectable> loaded;
        EXPECT_TRUE(Cindral::Saves::SaveTypes::GetSerializer().Copy(record, loaded).ok);
        copies.push_back(loaded);
    }
    return copies;
}

// A restore of the drone's two records.
// Save a following drone with a radius, inject the copies at 0 and 1.
// The copies are in use with the drone's entity and node, a researcher of their own and the
// saved values; the skills are the saved ones, bound again; nothing is followed until the load task.
TEST_F(OrbdroneSaveTest, InjectingTheSavedRecordsKeepsTheRunTimeLinksAndFollowsNothing)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    NodeOrbdroneData& live = Record(drone);
    live.Owner(commander);
    live.Follow(commander);
    live.indexFollowPoint = 1;
    live.nbCollectThisTurn = 1;
    Data::AttributeLumivellRadius radius(3.5f);
    live.attributes.Add(radius);
    const auto records = drone->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], drone->GetNodeOrbdroneData()) << "the record first";
    EXPECT_EQ(records[1], drone->Get()->Data()) << "then the node's";

    const auto copies = SavedCopies(*drone);
    ASSERT_EQ(copies.size(), 2u);
    const auto oldResearcher = live.lumivellRadius;
    const auto skillCount = live.skills.GetAllSkills().size();
    drone->Inject(0, copies[0]);
    drone->Inject(1, copies[1]);
    ASSERT_EQ(drone->GetNodeOrbdroneData(), copies[0]);
    EXPECT_EQ(drone->Get()->Data(), copies[1]);
    NodeOrbdroneData& loaded = Record(drone);
    EXPECT_EQ(loaded.entity, drone->GetEntity());
    EXPECT_NE(loaded.entity, nullptr);
    EXPECT_EQ(loaded.node, drone);
    ASSERT_NE(loaded.lumivellRadius, nullptr);
    EXPECT_NE(loaded.lumivellRadius, oldResearcher);
    EXPECT_FLOAT_EQ(drone->GetRadiusMax(), 3.5f) << "the saved radius through the new researcher";
    EXPECT_EQ(loaded.Owner(), commander);
    EXPECT_EQ(loaded.Follow(), commander->Get());
    EXPECT_EQ(loaded.GetFollowable(), nullptr) << "the load task follows again";
    EXPECT_EQ(loaded.indexFollowPoint, 1);
    EXPECT_EQ(loaded.nbCollectThisTurn, 1);
    EXPECT_FLOAT_EQ(loaded.characterRadius, 1.2f);
    EXPECT_EQ(loaded.skills.GetAllSkills().size(), skillCount);
}

// A saved record of another class is refused: the record in use stays, and an error names the
// drone's GUID and the record's index.
TEST_F(OrbdroneSaveTest, ASavedRecordOfAnotherClassKeepsTheRecordInUse)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    const auto guid = drone->Get()->UniqueId()->GetGuid().ToString();
    const auto record = drone->GetNodeOrbdroneData();
    const auto nodeData = drone->Get()->Data();
    // The battle scene's configuration turns the log off; this test reads it.
    const bool logging = Brasswick::Engine::Log::IsEnabled();
    Brasswick::Engine::Log::SetEnabled(true);
    const struct {
        int index;
        std::shared_ptr<ISavedInjectable> wrong;
    } cases[] = {{0, std::make_shared<Entities::NodeData>()}, {1, std::make_shared<NodeOrbdroneData>()}};
    for (const auto& c : cases) {
        log.entries.clear();
        drone->Inject(c.index, c.wrong);
        EXPECT_EQ(drone->GetNodeOrbdroneData(), record);
        EXPECT_EQ(drone->Get()->Data(), nodeData);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {guid, "record " + std::to_string(c.index)}), 1) << c.index;
    }
    Brasswick::Engine::Log::SetEnabled(logging);
}

// The load task after a restore.
// Save a drone that follows its commander, restore it, then run its load task, once with the
// launcher still carried and once after the commander lost it.
// With the launcher it follows the commander again from its saved point; without it stays put.
TEST_F(OrbdroneSaveTest, TheLoadTaskFollowsAgainOnlyWhileTheOwnerCarriesTheLauncher)
{
    const struct {
        const char* what;
        bool keepLauncher;
    } cases[] = {{"launcher carried", true}, {"launcher lost", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NodeOrbdrone* drone = Drone(c.what);
        ASSERT_NE(drone, nullptr);
        const auto launcher = Launcher(drone);
        Record(drone).Owner(commander);
        Record(drone).Follow(commander);
        Record(drone).indexFollowPoint = 1;
        const auto copies = SavedCopies(*drone);
        drone->Inject(0, copies[0]);
        drone->Inject(1, copies[1]);
        drone->StopFollow();
        if (!c.keepLauncher) commander->Record().equipments.Remove(launcher);
        Blackbox::StandInCalls::Clear();

        auto task = drone->GetLoadTask();
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(Run(task));
        EXPECT_EQ(drone->IsFollow(), c.keepLauncher);
        EXPECT_EQ(Record(drone).GetFollowable() != nullptr, c.keepLauncher);
        if (c.keepLauncher) {
            EXPECT_EQ(Record(drone).Follow(), commander->Get());
            EXPECT_EQ(Record(drone).indexFollowPoint, 1);
        }
        commander->Record().equipments.Remove(launcher);
    }
}

// Destroying the drone takes it out of the registry and fades its move loop out over 0.5 s.
TEST_F(OrbdroneSaveTest, DestroyingTheDroneFadesItsMoveLoopInHalfASecond)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    Brasswick::Sound::FmodEventInstance* loop = drone->GetSfxMoveEvent();
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(loop->IsValid());
    EXPECT_EQ(loop->GetEventPath(), NodeOrbdrone::kMoveSoundPath);
    EXPECT_FALSE(loop->IsPlaying()) << "made, not started";
    loop->Start(0.0f);
    for (int frame = 0; frame < 3; ++frame) app->Tick();
    auto& recorder = dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    const auto volume = [&recorder]() -> std::optional<float> {
        for (const auto& [id, voice] : recorder.Playing()) {
            if (voice.path == NodeOrbdrone::kMoveSoundPath) return voice.volume;
        }
        return std::nullopt;
    };
    const auto full = volume();
    ASSERT_TRUE(full.has_value());
    ASSERT_GT(*full, 0.0f);

    Brasswick::Engine::GameObject::Destroy(drone->GetGameObject());
    for (int frame = 0; frame < 8; ++frame) app->Tick();
    EXPECT_TRUE(Cindral::Config::Search::NodeOrbdrone.GetAll().ToList().empty());
    const auto half = volume();
    ASSERT_TRUE(half.has_value()) << "still fading";
    EXPECT_GT(*half / *full, 0.2f);
    EXPECT_LT(*half / *full, 0.8f);
    for (int frame = 0; frame < 30; ++frame) app->Tick();
    EXPECT_FALSE(volume().has_value()) << "stopped after the fade";
}

} // namespace
} // namespace OrbdroneTests
