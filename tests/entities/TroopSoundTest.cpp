#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/OneActionTask.h"
#include "actions/ActionNodeBrulgothMoveBegan.h"
#include "actions/ActionNodeBrulgothMoveEnded.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "entities/Brulgoth.h"
#include "entities/BrulgothDataBase.h"
#include "entities/NodeBrulgoth.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/IFmodAttachable.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::AudioCall;

// The heavy servant in the skill-task battle, with the recording audio backend; frames are the
// headless 1/30 s.
class TroopSoundTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        brulgoth = dynamic_cast<Entities::NodeBrulgoth*>(units.Spawn<Entities::Brulgoth>(
            *app, content.Named<Entities::BrulgothDataBase>("Troop_Brulgoth"), "Brulgoth", grid->GetNode(4, 4), cindral));
        ASSERT_NE(brulgoth, nullptr);
        Recorder().Clear();
    }
    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    int Calls(AudioCall::Kind kind) const
    {
        int count = 0;
        for (const AudioCall& call : const_cast<TroopSoundTest*>(this)->Recorder().Calls()) {
            count += call.kind == kind && call.path == Entities::NodeBrulgoth::MOVE_EVENT ? 1 : 0;
        }
        return count;
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Tick();
    }
    // Runs the action's task without waiting for it.
    void Start(std::shared_ptr<Blackbox::Actions::Action> action)
    {
        BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<OneActionTask>(std::move(action)), std::make_shared<bool>(false)));
    }
    // Frames ticked while the fade goes on (at most 60), counted from the first frame its
    // volume is strictly between 0 and 1.
    int FadeFrames(const std::function<bool()>& going)
    {
        int frames = 0;
        bool begun = false;
        for (int frame = 0; frame < 60; ++frame) {
            app->Tick();
            const float volume = sfx()->Volume();
            begun = begun || (volume > 0.0f && volume < 1.0f);
            if (begun && !going()) break;
            frames += begun ? 1 : 0;
        }
        return frames;
    }
    Brasswick::Sound::FmodEventInstance* sfx() const { return brulgoth->sfxMoveEvent.get(); }

    Entities::NodeBrulgoth* brulgoth = nullptr;
};

// What is tested: the heavy servant's move loop across a move and its destruction.
// Actions: start a move, move the body while its record jumps ahead, end the move; start again,
// then destroy the unit.
// Expected: made at preparation, not started; 0.5 s fade-in at the start, placed on the moving
// body, 0.3 s fade-out at the end; the destruction stops the playing loop with its fade.
TEST_F(TroopSoundTest, TheHeavyServantsMoveLoopFadesInAtAStartAndOutAtAnEndOrDestruction)
{
    Brasswick::Sound::FmodEventInstance* loop = brulgoth->sfxMoveEvent.get();
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(loop->IsValid());
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(brulgoth->GetFmodAttachable().OnUpdate.Count(), 1u) << "the loop follows the unit";

    ASSERT_TRUE(Run(std::make_shared<OneActionTask>(std::make_shared<Actions::ActionNodeBrulgothMoveBegan>(brulgoth)), 30));
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(Calls(AudioCall::Kind::Start), 1);
    Frames(20);
    EXPECT_FLOAT_EQ(loop->Volume(), 1.0f);

    // The record jumps to the destination at once; the body moves along the path.
    brulgoth->SetPosition({30.0f, 0.0f, 30.0f});
    brulgoth->GetGameObject()->GetTransform().SetPosition({5.0f, 0.0f, 6.0f});
    Recorder().Clear();
    Frames(1);
    bool placedOnBody = false;
    for (const AudioCall& call : Recorder().Calls()) {
        if (call.kind == AudioCall::Kind::Position && call.path == Entities::NodeBrulgoth::MOVE_EVENT) {
            placedOnBody = call.position == glm::vec3(5.0f, 0.0f, 6.0f);
        }
    }
    EXPECT_TRUE(placedOnBody);

    // The end fades out over 0.3 s (9 frames), the start then fades in over 0.5 s (15 frames).
    Start(std::make_shared<Actions::ActionNodeBrulgothMoveEnded>(brulgoth));
    EXPECT_NEAR(FadeFrames([&] { return loop->IsPlaying() && loop->Volume() > 0.0f; }), 9, 1);
    EXPECT_FALSE(loop->IsPlaying());
    Start(std::make_shared<Actions::ActionNodeBrulgothMoveBegan>(brulgoth));
    EXPECT_NEAR(FadeFrames([&] { return loop->Volume() < 1.0f; }), 15, 1);
    EXPECT_TRUE(loop->IsPlaying());

    Recorder().Clear();
    Brasswick::Engine::GameObject* object = brulgoth->GetGameObject();
    brulgoth = nullptr;
    Brasswick::Engine::GameObject::Destroy(object);
    Frames(2);
    EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut), 1) << "the destruction stops the playing loop";
}

// A heavy servant destroyed before its preparation has no loop: nothing to stop, no error.
TEST_F(TroopSoundTest, AHeavyServantDestroyedBeforeItsPreparationStopsNothing)
{
    Brasswick::Engine::GameObject* object = scene->CreateGameObject("Unprepared");
    auto* unprepared = object->AddComponent<Entities::NodeBrulgoth>();
    EXPECT_EQ(unprepared->sfxMoveEvent, nullptr);
    Recorder().Clear();
    Brasswick::Engine::GameObject::Destroy(object);
    Frames(2);
    EXPECT_EQ(Calls(AudioCall::Kind::Stop) + Calls(AudioCall::Kind::StopFadeOut) + Calls(AudioCall::Kind::Create), 0);
}

} // namespace
} // namespace SkillTaskBaseTests
