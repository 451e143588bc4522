// The objects a cinematic timeline switches on, in the scene "TestTimelineObjects": under its
// director, "Switches" (lamps on, a banner off, an actor's trigger, a mover sent to a target
// and turned), "Unset" (the same components with their fields missing), "Music" (a sound),
// "Walk" (a path of three points 4 and 6 apart at speed 2) and "Story" (a three-message
// dialogue on the scene's story manager); the timeline switches "Switches" on at 0.1 s and
// "Story" at 0.5 s.

#include "framework/sound/SoundTestSupport.h"
#include "support/GameContent.h"

#include "framework/Utils/TimeManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/timeline/PlayableDirector.h"
#include "scene/TimelinePathObject.h"
#include "ui/StoryManager.h"

#include <string>
#include <vector>

namespace SoundTests {
namespace {

using Cindral::Scene::TimelinePathObject;
using Kind = Engine::AudioCall::Kind;

constexpr const char* kMusic = "event:/Ambiance/M_Amb_RoomMechanism";

class TimelineObjectsTest : public SoundFixture {
protected:
    TimelineObjectsTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        scene->CreateGameObject("Timers")->AddComponent<Brasswick::Utils::TimeManager>();
        std::string error;
        room = app.Scenes().LoadScene("TestTimelineObjects", Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(room, nullptr) << error;
        Frames(1);
        director = Find("Director")->GetComponent<Engine::PlayableDirector>();
        EXPECT_NE(director, nullptr);
    }

    Engine::GameObject* Find(const std::string& path) const
    {
        const std::size_t slash = path.find('/');
        for (Engine::GameObject* root : room->GetRootGameObjects()) {
            if (root->Name() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return root;
            if (Engine::GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
        }
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    int Calls(Kind kind) { return CountCalls(kind, kMusic); }

    GameContent content;
    Engine::Scene* room = nullptr;
    Engine::PlayableDirector* director = nullptr;
};

// What is tested: the switches acting on each enable, and the same components left unset.
// Actions: the director plays to 0.2 s; the target moves away; 1 s more; then "Switches" is
//   switched off, the lamps and banner reset, and switched on again; "Unset" switched on.
// Expected: lamps on, banner off, the actor's "Walk" taken, the mover turned to (0, 90, 0) at
//   once and moved to where the target was at the enable; the missing lamp reported once, the
//   rest done; again on the second enable; "Unset" does nothing and reports nothing.
TEST_F(TimelineObjectsTest, SwitchesActOnEachEnableAndMissingFieldsDoNothing)
{
    director->Play();
    Seconds(0.2f);
    EXPECT_TRUE(Find("Props/LampA")->ActiveSelf());
    EXPECT_TRUE(Find("Props/LampB")->ActiveSelf());
    EXPECT_FALSE(Find("Props/Banner")->ActiveSelf());
    EXPECT_EQ(Find("Actor")->GetComponent<Engine::Animator>()->CurrentStateName(), "Got_Walk");
    const Engine::Transform& mover = Find("Mover")->GetTransform();
    EXPECT_NEAR(mover.LocalEulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Props/Gone"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    Find("Target")->GetTransform().SetPosition({-5, 0, 0});
    Seconds(1.0f);
    EXPECT_NEAR(mover.Position().x, 3.0f, 1e-3f) << "where the target was at the enable";
    EXPECT_NEAR(mover.Position().z, 4.0f, 1e-3f);

    Engine::GameObject* switches = Find("Director/Switches");
    switches->SetActive(false);
    Find("Props/LampA")->SetActive(false);
    Find("Props/Banner")->SetActive(true);
    Find("Mover")->GetTransform().SetLocalEulerAngles({0, 0, 0});
    switches->SetActive(true);
    EXPECT_TRUE(Find("Props/LampA")->ActiveSelf());
    EXPECT_FALSE(Find("Props/Banner")->ActiveSelf());
    EXPECT_NEAR(mover.LocalEulerAngles().y, 90.0f, 0.01f);
    Seconds(1.1f);
    EXPECT_NEAR(mover.Position().x, -5.0f, 1e-3f) << "the target's new place";

    log.entries.clear();
    const glm::vec3 before = mover.Position();
    Find("Director/Unset")->SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(mover.Position(), before);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

// What is tested: the timeline's sound.
// Actions: "Music" switched on, off, on again, then destroyed.
// Expected: one instance made; started at each enable; nothing stops it while off; destroyed,
//   it fades out over 2 s and then stops.
TEST_F(TimelineObjectsTest, TheSoundIsOneInstanceRestartedAndFadedOutOnDestroy)
{
    Engine::GameObject* music = Find("Director/Music");
    Recorder().Clear();
    music->SetActive(true);
    Frames(1);
    EXPECT_EQ(Calls(Kind::Create), 1);
    EXPECT_EQ(Calls(Kind::Start), 1);
    music->SetActive(false);
    Seconds(0.5f);
    EXPECT_EQ(Calls(Kind::Stop) + Calls(Kind::StopFadeOut), 0) << "a disabled timeline sound plays on";
    music->SetActive(true);
    Frames(1);
    EXPECT_EQ(Calls(Kind::Create), 1) << "the same instance";
    EXPECT_EQ(Calls(Kind::Start), 2);

    Engine::GameObject::Destroy(music);
    Seconds(1.0f);
    EXPECT_EQ(Calls(Kind::Stop) + Calls(Kind::StopFadeOut), 0) << "still fading at 1 s";
    float volume = -1.0f;
    for (const Engine::AudioCall& call : Recorder().Calls()) {
        if (call.kind == Kind::Volume && call.path == kMusic) volume = call.volume;
    }
    EXPECT_GT(volume, 0.05f);
    EXPECT_LT(volume, 0.95f);
    Seconds(1.2f);
    EXPECT_EQ(Calls(Kind::Stop) + Calls(Kind::StopFadeOut), 1) << "stopped once the 2 s fade is over";
}

// What is tested: the path and its editor read-outs.
// Actions: read "Walk"'s and "Unset"'s texts; switch "Walk" on and play 2.5 s, then 2.6 s more.
// Expected: "Distance: 10", "Total duration: 5s"; "Distance: 0", "Total duration: 0s"; the
//   walker halfway along (4, 0, 1) at 2.5 s and at the last point at 5 s.
TEST_F(TimelineObjectsTest, APathReportsItsLengthAndIsWalkedAtItsSpeed)
{
    auto* walk = Find("Director/Walk")->GetComponent<TimelinePathObject>();
    auto* unset = Find("Director/Unset")->GetComponent<TimelinePathObject>();
    ASSERT_NE(walk, nullptr);
    ASSERT_NE(unset, nullptr);
    EXPECT_EQ(walk->Distance(), "Distance: 10");
    EXPECT_EQ(walk->TotalDuration(), "Total duration: 5s");
    EXPECT_EQ(unset->Distance(), "Distance: 0");
    EXPECT_EQ(unset->TotalDuration(), "Total duration: 0s");

    Find("Director/Walk")->SetActive(true);
    Seconds(2.5f);
    const Engine::Transform& walker = Find("Walker")->GetTransform();
    EXPECT_NEAR(walker.Position().x, 4.0f, 0.1f);
    EXPECT_NEAR(walker.Position().z, 1.0f, 0.1f);
    Seconds(2.6f);
    EXPECT_NEAR(walker.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(walker.Position().z, 6.0f, 1e-3f);
}

// What is tested: the timeline held by its dialogue.
// Actions: the director plays past 0.5 s; the messages are validated one by one.
// Expected: paused while the dialogue runs, also after the first two messages; playing again
//   once the last one is read.
TEST_F(TimelineObjectsTest, TheStoryHoldsTheTimelineUntilTheLastMessageIsRead)
{
    director->Play();
    Seconds(0.7f);
    auto* manager = Find("MissionStory/StoryWindow")->GetComponent<Cindral::Dungeon::UI::StoryManager>();
    ASSERT_NE(manager, nullptr) << log.Text();
    ASSERT_TRUE(manager->InProgress()) << log.Text();
    EXPECT_EQ(director->GetState(), Engine::PlayableDirector::State::Paused);
    const double heldAt = director->Time();
    for (int read = 0; read < 20 && manager->InProgress(); ++read) {
        EXPECT_EQ(director->GetState(), Engine::PlayableDirector::State::Paused) << "message " << read;
        manager->Validate();
        Seconds(0.2f);
    }
    EXPECT_FALSE(manager->InProgress());
    EXPECT_EQ(director->GetState(), Engine::PlayableDirector::State::Playing);
    EXPECT_NEAR(director->Time(), heldAt, 0.3) << "the timeline waited";
}

} // namespace
} // namespace SoundTests
