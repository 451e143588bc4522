/*
 * Plays timelines on a director inside a ticking application and compares what happened with
 * expected notes. The fixture builds a small cutscene scene, and its probe component and director
 * listeners write through one file-level pointer into the fixture's journal, stamped with the
 * frame number. The first test checks a sound timeline frame by frame; the second gives the
 * application a temporary content folder and feeds it broken or absent timelines. Time advances
 * through Frames, so expected stamps follow from the number of ticks so far.
 */
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"

#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// Points at the journal of the fixture now alive, so that components and listeners can write to it
// without knowing the fixture. It is null outside a fixture's lifetime.
std::vector<std::string>* notes = nullptr;

// Appends the text with the current frame number, as in "lamp on@4", and does nothing while no
// journal is set.
void Note(const std::string& what)
{
    if (notes) notes->push_back(what + "@" + std::to_string(Time::FrameCount()));
}

class EnableProbe : public Component {
protected:
    void OnEnable() override { Note("lamp on"); }
    void OnDisable() override { Note("lamp off"); }
};

class QuietHook : public StateMachineBehaviour {};

class PlayableDirectorTest : public ::testing::Test {
protected:
    PlayableDirectorTest() : PlayableDirectorTest(SceneTests::ContentDir()) {}
    // The journal is emptied last, so notes caused by building the scene, such as the probe being
    // switched off with its lamp, do not reach a test.
    explicit PlayableDirectorTest(const std::filesystem::path& content) : app(content)
    {
        notes = &journal;
        app.Animation().Hooks().Register<QuietHook>("TestRecordingHook");
        Scene* scene = app.Scenes().CreateScene("Cinematic");
        GameObject* root = scene->CreateGameObject("Cutscene");
        lamp = root->CreateChild("Props")->CreateChild("Lamp");
        lamp->AddComponent<EnableProbe>();
        lamp->SetActive(false);
        actor = root->CreateChild("Actor")->AddComponent<Animator>();
        actor->SetController("TestUnit");
        director = root->AddComponent<PlayableDirector>();
        director->AddSignalListener([](const std::string& name) { Note("signal " + name); });
        director->AddDoneListener([](PlayableDirector&) { Note("done"); });
        journal.clear();
    }
    // The application member is destroyed after this body has run, so a lamp switched off during
    // teardown finds a null pointer and writes nothing.
    ~PlayableDirectorTest() override { notes = nullptr; }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }

    // Members are built in this order and destroyed in reverse: the log capture and the journal
    // exist before the application starts and outlast it.
    LogCapture log;
    std::vector<std::string> journal;
    Application app;
    GameObject* lamp = nullptr;
    Animator* actor = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(PlayableDirectorTest, ActivationsTriggersAndSignalsLandOnTheirFrames)
{
    ASSERT_TRUE(director->SetTimeline("TestCutscene"));
    EXPECT_DOUBLE_EQ(director->Duration(), 1.0);
    // This tick comes before Play, so a timeline time t is reached in frame 1 + 30t: 0.3 s falls
    // in frame 10 and 0.5 s in frame 16.
    Frames(1);  // the actor's first step: Idle
    director->Play();
    EXPECT_EQ(director->GetState(), PlayableDirector::State::Playing);
    // Frame 2 plays 0 - 1/30: the signal at 0; frame 4 reaches 0.1: the lamp comes on in that
    // frame; frame 7 reaches 0.2: the trigger, taken by the animator in the same frame.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"signal Begin@2"}));
    Frames(1);
    EXPECT_EQ(journal.back(), "lamp on@4");
    EXPECT_TRUE(lamp->ActiveSelf());
    Frames(3);
    EXPECT_EQ(actor->CurrentStateName(), "Attack");
    Frames(3);
    EXPECT_EQ(journal.back(), "signal ShakeCamera@10");
    Frames(6);  // 0.5: off again
    EXPECT_EQ(journal.back(), "lamp off@16");

    director->Pause();
    // The ten paused frames raise the frame number to 26 but leave the time at 0.5 s. The other
    // half second takes 15 frames, hence "done@41".
    Frames(10);
    EXPECT_NEAR(director->Time(), 0.5, 1e-6);
    director->Resume();
    Frames(15);
    EXPECT_EQ(journal.back(), "done@41");
    EXPECT_TRUE(director->IsDone());
    EXPECT_EQ(director->GetState(), PlayableDirector::State::Paused) << "hold keeps the last frame";
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    Frames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "done@41"), 1);

    // Evaluate applies the pose at a set time, without signals.
    director->SetTime(0.2);
    // No tick happens here, so the note carries frame 44, the last one ticked. As it is also the
    // last entry, no signal came after it.
    director->Evaluate();
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_EQ(journal.back(), "lamp on@44");
}

// A base class instead of a member, because bases are built in the order listed and before
// members: the path exists when the fixture's constructor takes it, and the folder is removed
// after the application is gone.
struct ContentFolder {
    TemporaryFolder folder;
};

// A content folder of its own, made before the application that reads it.
class BadTimelineTest : public ContentFolder, public PlayableDirectorTest {
protected:
    BadTimelineTest() : PlayableDirectorTest(folder.Path()) {}
};

TEST_F(BadTimelineTest, BrokenOrMissingTimelinesPlayAsZeroLength)
{
    std::filesystem::create_directories(folder / "timelines");
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> message;
    };
    // A null text means that no file is written. The message parts pin the error to the timeline's
    // name and, where the content is at fault, to the offending field.
    const Case cases[] = {
        {"Nowhere", nullptr, {"Nowhere"}},
        {"../Outside", nullptr, {"Outside"}},
        {"Corrupt", "{\"duration\": ", {"Corrupt", "not valid JSON"}},
        {"LateTrack", R"({"duration": 1, "activations": [{"object": "A", "start": 0, "end": 2}]})",
         {"LateTrack", "activations[0].end"}},
        {"BadPath", R"({"duration": 1, "activations": [{"object": "../A", "start": 0, "end": 1}]})",
         {"BadPath", "activations[0].object"}},
        {"BadWrap", R"({"duration": 1, "wrap": 3})", {"BadWrap", "wrap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        if (c.text) {
            WriteText(folder / "timelines" / (std::string(c.name) + ".json"), c.text);
        }
        EXPECT_FALSE(director->SetTimeline(c.name));
        // The log is not emptied between cases, so the case's name among the message parts keeps
        // earlier errors out of the count.
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1);
        EXPECT_DOUBLE_EQ(director->Duration(), 0.0);
        director->Play();
        Frames(1);
        // The frame number keeps rising from case to case, so the expected stamp is built from the
        // current one. A zero-length timeline is done in the first tick after Play.
        EXPECT_EQ(journal, (std::vector<std::string>{"done@" + std::to_string(Time::FrameCount())}));
    }
}

} // namespace
