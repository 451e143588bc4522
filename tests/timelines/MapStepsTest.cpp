// The map, mode and platform steps on the real timeline, 0.25 s frames: the road steps, the
// landing step, the two views' roots, the exploration music through the mission's sound
// registry, and the steps whose subject is gone when they play.

#include "UnitStepsFixture.h"

#include "blackbox/Step.h"
#include "entities/AreaTriggerGroundTrap.h"
#include "entities/EmergePlatform.h"
#include "entities/FlyingPlatform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepAreaTriggerGroundTrapActivate.h"
#include "timelines/StepAreaTriggerGroundTrapTrigger.h"
#include "timelines/StepBattleHide.h"
#include "timelines/StepBattleShow.h"
#include "timelines/StepDorsalinDrop.h"
#include "timelines/StepEmergePlatformMoveStart.h"
#include "timelines/StepExplorationFmodMusicStart.h"
#include "timelines/StepExplorationFmodMusicStop.h"
#include "timelines/StepExplorationHide.h"
#include "timelines/StepExplorationShow.h"
#include "timelines/StepFlyingPlatformHidePath.h"
#include "timelines/StepFlyingPlatformShowPath.h"
#include "timelines/StepFlyingPlatformUpdatePath.h"
#include "timelines/StepRoadTileHide.h"
#include "timelines/StepRoadTileShow.h"

#include <algorithm>
#include <functional>

namespace TimelineTests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
using Brasswick::Engine::AudioCall;
using Brasswick::Sound::SoundLibrary;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Blackbox::Steps::Step;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::RoadTile;

// A step that keeps whether it has started: placed after a step, it tells whether the lane moved
// on in the frame that step was done.
class StartMark : public Step {
public:
    StartMark() { SetInstant(); }
    bool started = false;

protected:
    void Start() override { started = true; }
    void End() override {}
};

class MapStepsTest : public UnitStepsFixture {
protected:
    void TearDown() override
    {
        DungeonManager::go = nullptr;
        BattleManager::go = nullptr;
        UnitStepsFixture::TearDown();
    }

    // Plays the step with a mark after it on one lane: the frame it was done in (1 for the
    // first), 0 when not within ten frames; the mark must start in that frame.
    int Play(std::shared_ptr<IStep> step)
    {
        auto mark = std::make_shared<StartMark>();
        Append(step);
        Append(mark);
        for (int frame = 1; frame <= 10; ++frame) {
            app->Tick();
            if (step->IsCompleted()) {
                EXPECT_TRUE(mark->started) << "the next step starts in the frame the step is done";
                return frame;
            }
        }
        return 0;
    }
    // The exploration tracks started since the recorder was last cleared, in order.
    std::vector<std::string> ExploTracksStarted() const
    {
        std::vector<std::string> started;
        for (const AudioCall& call : audio->Calls()) {
            if (call.kind == AudioCall::Kind::Start && call.path.find("M_Music_Explo") != std::string::npos) {
                started.push_back(call.path);
            }
        }
        return started;
    }
};

// What is tested: the one-call steps on the map and the two views.
// Actions: per row, set the subject up as the row says and play the step.
// Expected: the state the row names; each step done in its first frame, the next step started
// in that frame; no error.
TEST_F(MapStepsTest, EachMapAndViewStepMakesItsCallInItsFirstFrame)
{
    GameObject* roadObject = scene->CreateGameObject("Road");
    auto* road = roadObject->AddComponent<RoadTile>();
    GameObject* exploration = scene->CreateGameObject("Exploration");
    GameObject* battle = scene->CreateGameObject("Battle");
    DungeonManager::go = exploration;
    BattleManager::go = battle;
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<bool()> reached;
    } rows[] = {
        {"a road shows", [&] { roadObject->SetActive(false); }, [&] { return std::make_shared<Steps::StepRoadTileShow>(road, true); },
         [&] { return roadObject->ActiveSelf(); }},
        {"a road's hide leaves it shown", [&] { roadObject->SetActive(true); }, [&] { return std::make_shared<Steps::StepRoadTileHide>(road); },
         [&] { return roadObject->ActiveSelf(); }},
        {"a road's hide leaves it hidden", [&] { roadObject->SetActive(false); }, [&] { return std::make_shared<Steps::StepRoadTileHide>(road); },
         [&] { return !roadObject->ActiveSelf(); }},
        {"the landing changes no view", [] {}, [] { return std::make_shared<Steps::StepDorsalinDrop>(glm::vec3(4.0f, 0.0f, 2.0f)); },
         [&] { return exploration->ActiveSelf() && battle->ActiveSelf(); }},
        {"the exploration hides", [] {}, [] { return std::make_shared<Steps::StepExplorationHide>(); },
         [&] { return !exploration->ActiveSelf() && battle->ActiveSelf(); }},
        {"the exploration shows", [] {}, [] { return std::make_shared<Steps::StepExplorationShow>(); },
         [&] { return exploration->ActiveSelf(); }},
        {"the battle hides", [] {}, [] { return std::make_shared<Steps::StepBattleHide>(); },
         [&] { return !battle->ActiveSelf() && exploration->ActiveSelf(); }},
        {"the battle shows", [] {}, [] { return std::make_shared<Steps::StepBattleShow>(); },
         [&] { return battle->ActiveSelf(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        EXPECT_EQ(Play(row.make()), 1);
        EXPECT_TRUE(row.reached());
    }
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
}

// What is tested: the exploration music's stop and start steps on the mission's registry.
// Actions: start; start again; stop; start.
// Expected: the second start changes nothing; the stop fades the tracks out; the start after it
// plays the next track of the rotation.
TEST_F(MapStepsTest, AStopThenAStartPlaysTheNextExplorationTrack)
{
    SoundLibrary* sounds = SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr) << "the mission's configuration brings the sound registry";
    audio->Clear();
    EXPECT_EQ(Play(std::make_shared<Steps::StepExplorationFmodMusicStart>()), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepExplorationFmodMusicStart>()), 1);
    const std::vector<std::string> first = ExploTracksStarted();
    ASSERT_EQ(first.size(), 1u) << "a start while a track runs changes nothing";
    EXPECT_EQ(Play(std::make_shared<Steps::StepExplorationFmodMusicStop>()), 1);
    EXPECT_FALSE(sounds->exploMusicStarted);
    Tick(12);
    audio->Clear();
    EXPECT_EQ(Play(std::make_shared<Steps::StepExplorationFmodMusicStart>()), 1);
    const std::vector<std::string> second = ExploTracksStarted();
    ASSERT_EQ(second.size(), 1u);
    const std::vector<std::string> rotation = {"event:/Music/M_Music_Explo", "event:/Music/M_Music_Explo_2",
                                               "event:/Music/M_Music_Explo_3", "event:/Music/M_Music_Explo_4"};
    const auto at = std::find(rotation.begin(), rotation.end(), first.front());
    ASSERT_NE(at, rotation.end()) << first.front();
    const std::size_t next = (static_cast<std::size_t>(at - rotation.begin()) + 1) % rotation.size();
    EXPECT_EQ(second.front(), rotation[next]);
}

// What is tested: the steps whose subject is gone when they play.
// Actions: per row, the subject removed (a view without its root; a platform or trap destroyed
// after its step was queued), then the step played.
// Expected: one error naming the step and its subject; done on the next frame, the next step
// started then.
TEST_F(MapStepsTest, AStepWhoseSubjectIsGoneLogsOnceAndEndsOnTheNextFrame)
{
    const auto gone = [&]<class T>(const char* name) {
        GameObject* object = scene->CreateGameObject(name);
        T* subject = object->AddComponent<T>();
        return std::pair{object, subject};
    };
    auto [flyingObject, flying] = gone.operator()<Cindral::Dungeon::Entities::FlyingPlatform>("Lift");
    auto [emergeObject, emerge] = gone.operator()<Cindral::Dungeon::Entities::EmergePlatform>("Riser");
    auto [trapObject, trap] = gone.operator()<Cindral::Dungeon::Entities::AreaTriggerGroundTrap>("Trap");
    auto [roadObject, road] = gone.operator()<RoadTile>("Road");
    DungeonManager::go = nullptr;
    BattleManager::go = nullptr;
    const struct {
        const char* name;
        std::shared_ptr<IStep> step;
        const char* subject;
    } rows[] = {
        {"StepExplorationShow", std::make_shared<Steps::StepExplorationShow>(), "exploration root"},
        {"StepBattleHide", std::make_shared<Steps::StepBattleHide>(), "battle root"},
        {"StepFlyingPlatformShowPath", std::make_shared<Steps::StepFlyingPlatformShowPath>(flying), "FlyingPlatform"},
        {"StepFlyingPlatformHidePath", std::make_shared<Steps::StepFlyingPlatformHidePath>(flying), "FlyingPlatform"},
        {"StepFlyingPlatformUpdatePath", std::make_shared<Steps::StepFlyingPlatformUpdatePath>(flying), "FlyingPlatform"},
        {"StepEmergePlatformMoveStart", std::make_shared<Steps::StepEmergePlatformMoveStart>(emerge), "EmergePlatform"},
        {"StepAreaTriggerGroundTrapActivate", std::make_shared<Steps::StepAreaTriggerGroundTrapActivate>(trap), "AreaTriggerGroundTrap"},
        {"StepAreaTriggerGroundTrapTrigger", std::make_shared<Steps::StepAreaTriggerGroundTrapTrigger>(trap), "AreaTriggerGroundTrap"},
        {"StepRoadTileShow", std::make_shared<Steps::StepRoadTileShow>(road), "RoadTile"},
    };
    for (GameObject* object : {flyingObject, emergeObject, trapObject, roadObject}) GameObject::DestroyImmediate(object);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        log->entries.clear();
        EXPECT_EQ(Play(row.step), 2);
        EXPECT_EQ(log->Count(LogType::Error), 1) << log->Text();
        EXPECT_EQ(log->Count(LogType::Error, {row.name, row.subject}), 1);
    }
}

} // namespace
} // namespace TimelineTests
