#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Cindral::Scene {
namespace {

// An audio that fails inside every call, as a middleware that is not ready would.
class FailingAudioBackend : public Engine::RecordingAudioBackend {
public:
    void Record(const Engine::AudioCall&) override { throw std::runtime_error("audio middleware not ready"); }
};

class FmodExtensionsTest : public ::testing::Test {
protected:
    void TearDown() override { FmodExtensions::disable = false; }

    Engine::RecordingAudioBackend& FreshRecorder()
    {
        auto* recorder = new Engine::RecordingAudioBackend();
        app.Audio().SetBackend(std::unique_ptr<Engine::IAudioBackend>(recorder));
        return *recorder;
    }
    void Play(bool attached, const char* path)
    {
        if (attached) {
            FmodExtensions::SafePlayOneShotAttached(object, path);
        } else {
            FmodExtensions::SafePlayOneShot(object, path);
        }
    }
    int Logged() const
    {
        return log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Log);
    }

    static constexpr const char* kClick = "event:/UI/M_UI_Click";
    static constexpr const char* kVoice = "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_Forgewright_Voix_Effort_1";

    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::GameObject* object = app.Scenes().CreateScene("Sounds")->CreateGameObject("Speaker");
};

// What is tested: which one-shots reach the audio, for both calls.
// Actions: the switch set, then cleared; an empty path; a misspelt path; an audio that fails.
// Expected: switched off, nothing reaches the audio, and the next call after clearing plays;
// an empty path reaches nothing; a misspelt one reaches it unmapped and sounds nothing; a
// failure is swallowed; none of it raises or logs.
TEST_F(FmodExtensionsTest, OneShotsPlayUnlessSwitchedOffOrEmptyAndNeverFailOrLog)
{
    struct Case {
        const char* what;
        bool disabled;
        const char* path;
        bool reaches;
        bool sounds;
    };
    const Case cases[] = {
        {"switched off", true, kClick, false, false},
        {"switch cleared", false, kClick, true, true},
        {"an empty path", false, "", false, false},
        {"a misspelt path", false, "event:/UI/M_UI_Clik", true, false},
    };
    for (const bool attached : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (attached ? ", attached" : ""));
            Engine::RecordingAudioBackend& recorder = FreshRecorder();
            FmodExtensions::disable = c.disabled;
            EXPECT_NO_THROW(Play(attached, c.path));
            ASSERT_EQ(recorder.Calls().size(), c.reaches ? 1u : 0u);
            if (c.reaches) {
                const auto& call = recorder.Calls().back();
                EXPECT_EQ(call.kind, attached ? Engine::AudioCall::Kind::OneShotAttached : Engine::AudioCall::Kind::OneShot);
                EXPECT_EQ(call.mapped, c.sounds);
            }
            EXPECT_EQ(recorder.Playing().size(), c.sounds ? 1u : 0u);
            app.Tick();
        }
        app.Audio().SetBackend(std::make_unique<FailingAudioBackend>());
        EXPECT_NO_THROW(Play(attached, kClick)) << "a failing audio, attached " << attached;
        FreshRecorder();
    }
    EXPECT_EQ(Logged(), 0) << log.Text();
}

// What is tested: where the two calls put their sound.
// Actions: the speaker 5 right of the listener; a plain one-shot and an attached one; then the
// speaker moved 5 left and a frame run.
// Expected: the plain one at the origin, unattached, whatever the speaker's place; the attached
// one on the speaker, heard on the right, then on the left once it moved.
TEST_F(FmodExtensionsTest, ThePlainOneShotPlaysAtTheOriginAndTheAttachedOneFollowsItsObject)
{
    object->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Engine::RecordingAudioBackend& recorder = FreshRecorder();
    FmodExtensions::SafePlayOneShot(object, kVoice);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls().back().position, glm::vec3(0.0f));
    EXPECT_EQ(recorder.Calls().back().attachedObject, "");
    app.Tick();

    Engine::RecordingAudioBackend& attached = FreshRecorder();
    FmodExtensions::SafePlayOneShotAttached(object, kVoice);
    ASSERT_EQ(attached.Calls().size(), 1u);
    EXPECT_EQ(attached.Calls().back().position, glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(attached.Calls().back().attachedObject, "Speaker");
    app.Tick();
    ASSERT_EQ(attached.Playing().size(), 1u);
    EXPECT_NEAR(attached.Playing().begin()->second.angle, 90.0f, 0.01f) << "on the listener's right";
    object->GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    app.Tick();
    ASSERT_EQ(attached.Playing().size(), 1u);
    EXPECT_NEAR(attached.Playing().begin()->second.angle, 270.0f, 0.01f) << "followed to the left";
}

} // namespace
} // namespace Cindral::Scene
