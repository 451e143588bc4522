#include "platform/scene/SceneTestSupport.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace Cindral::Scene {
namespace {

class FmodExtensionsTest : public ::testing::Test {
protected:
    void TearDown() override { FmodExtensions::disable = false; }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::GameObject* object = app.Scenes().CreateScene("Sounds")->CreateGameObject("Speaker");
};

TEST_F(FmodExtensionsTest, OneShotsPlayUnlessSwitchedOffOrEmpty)
{
    struct Case {
        bool disabled;
        const char* path;
        bool attached;
        bool plays;
    };
    const Case cases[] = {
        {false, "event:/UI/Click", false, true},
        {false, "event:/UI/Click", true, true},
        {true, "event:/UI/Click", false, false},
        {true, "event:/UI/Click", true, false},
        {false, "", false, false},
        {false, "", true, false},
    };
    for (const Case& c : cases) {
        auto* recorder = new Engine::RecordingAudioBackend();
        app.Audio().SetBackend(std::unique_ptr<Engine::IAudioBackend>(recorder));
        FmodExtensions::disable = c.disabled;
        if (c.attached) {
            FmodExtensions::SafePlayOneShotAttached(object, c.path);
        } else {
            FmodExtensions::SafePlayOneShot(object, c.path);
        }
        ASSERT_EQ(!recorder->Calls().empty(), c.plays) << c.path << " disabled " << c.disabled;
        if (c.plays) {
            const auto& call = recorder->Calls().back();
            EXPECT_EQ(call.kind, c.attached ? Engine::AudioCall::Kind::OneShotAttached : Engine::AudioCall::Kind::OneShot);
            EXPECT_EQ(call.attachedObject, c.attached ? "Speaker" : "");
        }
    }
}

} // namespace
} // namespace Cindral::Scene
