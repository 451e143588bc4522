// A timeline's signals answered by authored calls: the receiver on the director's object runs
// the calls listed under a signal's name when the director passes it, and what it names is
// checked when the scene is built.

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/timeline/PlayableDirector.h"

#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Brasswick::Engine;

namespace {

// What is tested: the calls of each signal on the frame the director passes it.
// Actions: the test cue played from its start: "Dim" at 0, "Wake" at 0.5 s, "Unanswered" at 0.8 s.
// Expected: the lamp goes off on the first step, comes back with the banner at 0.5 s and not
// before; a signal without calls changes nothing and logs nothing.
TEST(SignalReceiverTest, ASignalRunsTheCallsListedUnderItsNameWhenTheDirectorPassesIt)
{
    LogCapture log;
    Application app(SceneTests::ContentDir());
    std::string error;
    Scene* scene = app.Scenes().LoadScene("TestSignalReceiver", LoadSceneMode::Single, &error);
    ASSERT_NE(scene, nullptr) << error;
    GameObject* cue = scene->GetRootGameObjects().front();
    GameObject* lamp = cue->FindChild("Lamp");
    GameObject* banner = cue->FindChild("Banner");
    auto* director = cue->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    app.Tick();
    EXPECT_TRUE(lamp->ActiveSelf()) << "nothing runs before the director plays";

    director->Play();
    app.Tick();
    EXPECT_FALSE(lamp->ActiveSelf()) << "the signal at 0 on the first step";
    while (director->Time() < 0.45) app.Tick();
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_FALSE(banner->ActiveSelf());
    while (director->Time() < 0.55) app.Tick();
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_TRUE(banner->ActiveSelf());
    while (!director->IsDone()) app.Tick();
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
    EXPECT_EQ(log.Count(LogType::Warning), 0) << log.Text();
}

// What is tested: the receiver's content checks.
// Actions: scenes whose receiver names an unknown method, a target that is not there, or sits
// on an object without a director.
// Expected: each load fails naming the scene, the component and the field.
TEST(SignalReceiverTest, WhatAReceiverNamesIsCheckedWhenTheSceneIsBuilt)
{
    TemporaryFolder folder;
    const auto content = folder.Path() / "content";
    std::filesystem::create_directories(content / "scenes");
    const struct {
        const char* name;
        const char* components;
        const char* expected;
    } cases[] = {
        {"UnknownMethod",
         R"({ "type": "PlayableDirector" }, { "type": "SignalReceiver", "fields": { "signals": { "Go": [ { "component": "GameObject", "method": "Explode" } ] } } })",
         "field 'Go': unknown method \"GameObject.Explode\""},
        {"MissingTarget",
         R"({ "type": "PlayableDirector" }, { "type": "SignalReceiver", "fields": { "signals": { "Go": [ { "target": "W/Lamp", "component": "GameObject", "method": "SetActive", "argument": true } ] } } })",
         "GameObject.SetActive: target 'W/Lamp' names no object in the scene"},
        {"NoDirector",
         R"({ "type": "SignalReceiver", "fields": { "signals": {} } })",
         "field 'signals': no PlayableDirector on 'W'"},
        {"NotAnObject",
         R"({ "type": "PlayableDirector" }, { "type": "SignalReceiver", "fields": { "signals": [ "Go" ] } })",
         "signals"},
    };
    LogCapture quiet;
    Application app(content);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        WriteText(content / "scenes" / (std::string(c.name) + ".json"),
                  std::string(R"({ "objects": [ { "name": "W", "components": [ )") + c.components + " ] } ] }");
        std::string error;
        EXPECT_EQ(app.Scenes().LoadScene(c.name, LoadSceneMode::Single, &error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find("scene '" + std::string(c.name) + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("SignalReceiver"), std::string::npos) << error;
    }
}

} // namespace
