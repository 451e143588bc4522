/*
 * Plays a file through an AudioSource component and reads the result from the recording backend,
 * which is in place because no device is opened. It also checks that a path leading out of the
 * content folder is refused.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Brasswick::Engine;

namespace {

TEST(AudioSourceTest, AudioSourcePlaysAFileAndRefusesPathsOutOfTheContent)
{
    LogCapture log;
    Application app(SceneTests::ContentDir());
    Scene* scene = app.Scenes().CreateScene("SourceTest");
    GameObject* object = scene->CreateGameObject("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->file = "audio/tone_loop.wav";
    source->loop = true;
    source->SetVolume(0.25f);
    source->Play();
    app.Tick();
    EXPECT_TRUE(source->IsPlaying());
    // Casting to a reference throws std::bad_cast if another backend is in use, so the test cannot
    // go on with the wrong one.
    auto& recorder = dynamic_cast<RecordingAudioBackend&>(app.Audio().Backend());
    ASSERT_EQ(recorder.Playing().size(), 1u);
    EXPECT_FLOAT_EQ(recorder.Playing().begin()->second.volume, 0.25f);
    GameObject::Destroy(object);
    app.Tick();
    // The voice is looped and would not end by itself; its absence comes from destroying the
    // object that carried the source.
    EXPECT_TRUE(recorder.Playing().empty());

    EXPECT_FALSE(app.Audio().PlayFile("../outside.wav", false, 1.0f).IsValid());
    EXPECT_EQ(log.Count(LogType::Error, {"outside.wav"}), 1);
}

} // namespace
