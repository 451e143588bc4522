/*
 * Checks a player that shows a title card for the length of a clip, and the table its cards are
 * loaded from. A clip goes through SetClip, Prepare and Play; it is ready on the frame after
 * Prepare, and ticks then carry it to its end, where the listeners are called. The fixture has
 * already run frame 1 when a test begins, and it notes the frame number of each end. The table
 * tests need no application, only a folder with a JSON file.
 */
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/video/TitleCardTable.h"
#include "platform/video/VideoPlayer.h"

#include "platform/scene/Probe.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() : app(SceneTests::ContentDir())
    {
        player = app.Scenes().CreateScene("Boot")->CreateGameObject("Video")->AddComponent<VideoPlayer>();
        player->AddEndListener([this](VideoPlayer&) { ends.push_back(Time::FrameCount()); });
        app.Tick();  // the player's Start
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }

    // Declared before the application, so it already listens while the application is built and
    // still does while it is destroyed.
    LogCapture log;
    Application app;
    VideoPlayer* player = nullptr;
    std::vector<std::int64_t> ends;
};

TEST_F(VideoPlayerTest, ATitleCardIsReadyALaterFrameAndEndsAfterItsDuration)
{
    player->SetClip("TestCard");
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    ASSERT_NE(player->OutputCard(), nullptr);
    EXPECT_EQ(player->OutputCard()->term, "100% {0} %s") << "card text is kept as written";
    EXPECT_EQ(player->OutputCard()->color, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    Frames(1);  // frame 2: ready
    EXPECT_TRUE(player->IsPrepared());
    player->Play();
    // 0.2 s: frames 3 to 8.
    Frames(5);
    // Six frames for 0.2 s make 1/30 s per tick. After five, about 0.167 s have passed and the
    // card still shows; the sixth completes it on frame 8.
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(ends.empty());
    Frames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends, (std::vector<std::int64_t>{8}));
    // Further frames must not report the same end again.
    Frames(3);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(VideoPlayerTest, AClipPreparedFromAnUpdateIsReadyTheNextFrameWhicheverUpdatesFirst)
{
    // A component's Update prepares a player that updates after it in the same frame (the
    // player's own Update must not count that frame) and one that already updated.
    Scene* scene = app.Scenes().GetSceneByName("Boot");
    auto* caller = scene->CreateGameObject("Caller")->AddComponent<SceneTests::Probe>("caller");
    auto* later = scene->CreateGameObject("Later")->AddComponent<VideoPlayer>();
    app.Tick();  // Starts
    player->SetClip("TestCard");
    later->SetClip("TestCard");
    // The callback runs inside the caller's Update, between those of the two players. It clears
    // itself so that Prepare is called on one frame only, and does so last, as nothing captured
    // may be used afterwards.
    caller->onUpdate = [&](SceneTests::Probe& self) {
        player->Prepare();
        later->Prepare();
        self.onUpdate = nullptr;
    };
    app.Tick();
    // The first update came with the tick that started the components, the second made the calls.
    EXPECT_EQ(caller->updates, 2);
    EXPECT_NE(later->OutputCard(), nullptr);
    EXPECT_FALSE(later->IsPrepared()) << "ready on the frame it was asked";
    EXPECT_FALSE(player->IsPrepared());
    app.Tick();
    EXPECT_TRUE(later->IsPrepared());
    EXPECT_TRUE(player->IsPrepared());
    SceneTests::Probe::TakeLog();
}

TEST_F(VideoPlayerTest, ASkippedCardStopsAtOnceWithoutItsEndAndUnmappedClipsEndAtOnce)
{
    player->SetClip("Intro");
    player->SetVolume(0.4f);
    player->Play();  // prepares first
    Frames(10);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    // At 1/30 s per tick this is more than six seconds. A stopped clip stays silent for good, so
    // code that stops a card must not wait for its end.
    Frames(200);
    EXPECT_TRUE(ends.empty());
    EXPECT_FLOAT_EQ(player->Volume(), 0.4f);

    player->SetClip("NoSuchClip");
    player->Play();
    // No tick lies between Play() and this check: the end of an unmapped clip is reported from
    // within the call, so a caller waiting for it is not held up.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->OutputCard(), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, {"NoSuchClip", "ends at once"}), 1);
}

TEST_F(VideoPlayerTest, PlayOnAwakePlaysFromTheFirstFrame)
{
    auto* awake = app.Scenes().GetSceneByName("Boot")->CreateGameObject("Awake")->AddComponent<VideoPlayer>();
    // Both are set before the component's first tick, which is when it starts and looks at them.
    awake->SetClip("TestCard");
    awake->playOnAwake = true;
    Frames(1);
    EXPECT_TRUE(awake->IsPlaying());
    EXPECT_FALSE(player->IsPlaying()) << "the fixture's player was not asked to play";
}

TEST(TitleCardTableTest, BrokenEntriesAreLeftOutAndNamed)
{
    LogCapture log;
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "video");
    // Only Good can be used, and its picture is not in the folder, so loading does not look for
    // the file. The others have a term together with an image, a path that leaves the folder, too
    // long a duration, a colour channel above 1, and no duration.
    WriteText(folder / "video" / "clips.json", R"({"clips": {
        "Good": {"image": "video/cards/good.png", "duration": 1},
        "Both": {"term": "A", "image": "b.png", "duration": 1},
        "Escape": {"image": "../outside.png", "duration": 1},
        "Long": {"term": "A", "duration": 601},
        "Colour": {"term": "A", "color": [2, 0, 0, 1], "duration": 1},
        "NoTime": {"term": "A"}
    }})");
    const TitleCardTable table = TitleCardTable::Load(folder.Path());
    EXPECT_EQ(table.Size(), 1u);
    ASSERT_NE(table.Find("Good"), nullptr);
    EXPECT_EQ(table.Find("Good")->image, "video/cards/good.png");
    // The pieces of one row must all stand in the same error, and each broken entry is reported
    // exactly once.
    const std::vector<std::vector<std::string>> errors = {
        {"clips.Both.", "not both"},
        {"clips.Escape.image", "inside the content folder"},
        {"clips.Long.duration"},
        {"clips.Colour.color"},
        {"clips.NoTime.duration"},
    };
    for (const auto& pieces : errors) {
        EXPECT_EQ(log.Count(LogType::Error, pieces), 1) << pieces.front();
    }

    // The array is never closed, so the file cannot be parsed: the table comes out empty with one
    // error, and nothing is thrown.
    WriteText(folder / "video" / "clips.json", "{\"clips\": [");
    EXPECT_EQ(TitleCardTable::Load(folder.Path()).Size(), 0u);
    EXPECT_EQ(log.Count(LogType::Error, {"clips.json", "not valid JSON"}), 1);
}

} // namespace
