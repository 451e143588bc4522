#include "GameInitializeFixture.h"

#include "platform/core/Time.h"
#include "platform/video/VideoPlayer.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Boot {
namespace {

using namespace Brasswick::Engine;
using Dungeon::UI::UILoading;

// The shipped boot, untouched, from the first frame to the main menu, at the headless step of
// 1/30 s. The frames follow from the authored durations (Initialize.json, video/clips.json)
// and the fixed fades:
//   frame 1     the logo shows: 2 s (60 frames), then its 1 s fade (30): its end at 91
//   frame 91    the intro card's screen shows; its player is prepared and plays at 92
//   frame 93    the boot saw the logo end at 92, held one frame at low priority: "Config"
//               loads, then "ConfigUITablet"; both wait at 0.9 from frame 97
//   frame 212   the card's 4 s (120 frames) are over; its 1 s fade to black ends at 242
//   frame 243   services, settings and shader colours; the scenes activate at 244, where
//               the loading screen starts its 0.5 s fade in (15 frames)
//   frame 259   "Initialize" is unloaded; "MainMenuTablet" is read, built and activated in
//               3 frames, then made active
constexpr int kFramesToMainMenu = 262;
// The loading screen then fades out in 0.5 s.
constexpr int kFramesToHiddenLoadingScreen = kFramesToMainMenu + 15;

class GameInitializeEndToEndTest : public GameInitializeFixture {};

TEST_F(GameInitializeEndToEndTest, TheShippedBootReachesTheMainMenuInItsAuthoredTime)
{
    Boot();
    struct Milestone {
        const char* what;
        std::function<bool()> reached;
        int frame;
    };
    const Milestone milestones[] = {
        {"the card starts", [&] { return video->IsStarted(); }, 91},
        {"Config loads", [&] { return boot->loadConfig != nullptr; }, 93},
        {"both wait at 0.9", [&] { return boot->loadConfigEnded && boot->loadConfigUiEnded; }, 97},
        {"the card ends", [&] { return video->ClipStopped(); }, 212},
        {"the fade to black ends", [&] { return boot->videoFinished; }, 242},
        {"services and settings", [&] { return boot->loadFinished; }, 243},
        {"the hand-over", [&] { return Loaded("Config") && UILoading::Instance() && UILoading::Instance()->IsShown(); },
         244},
        {"the boot is gone", [&] { return !Loaded("Initialize"); }, 259},
        {"the main menu is active", [&] { return MainMenuActive(); }, kFramesToMainMenu},
        {"the loading screen is hidden", [&] { return !UILoading::Instance()->IsShown(); },
         kFramesToHiddenLoadingScreen},
    };
    for (const Milestone& milestone : milestones) {
        // The configuration turns the engine's log off; this test keeps it on to hear every
        // error of the run.
        TickUntil([&] {
            Brasswick::Engine::Log::SetEnabled(true);
            return milestone.reached();
        });
        EXPECT_EQ(Time::FrameCount(), milestone.frame) << milestone.what;
    }
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
    EXPECT_TRUE(Loaded("Config"));
    EXPECT_TRUE(Loaded("ConfigUITablet"));
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type != LogType::Log) ADD_FAILURE() << entry.message;
    }
}

} // namespace
} // namespace Cindral::Boot
