/*
 * Tests a static picture-book helper: loading its bundle in a routine, leafing through pages,
 * closing, unloading, loading again, and coping with a missing book. Start builds an application
 * over a content folder, then LoadArtbook runs the helper's routine on a host component until it
 * ends. The helper's bundle, page number and page are static, so the fixture unloads them before
 * and after each test. A release hook counts the releases of unused assets, which helps tell a
 * request that changed the page from one that was ignored.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "config/AssetBundleArtbookHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/PictureBundle.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Cindral::Boot {
namespace {

using namespace Brasswick::Engine;
using Artbook = AssetBundleArtbookHelper;

// StartRoutine is called on a component, so the tests need one to run the load from; it adds
// nothing to its base.
class RoutineHost : public Component {};

// An application over a content folder (the shipped one unless a test makes its own), with
// the artbook's load run as the main menu runs it, and every release of unused assets counted.
class ArtbookTest : public ::testing::Test {
protected:
    ArtbookTest() { Artbook::Unload(); }
    ~ArtbookTest() override
    {
        // The application is null when a test never made one or has already dropped it. The hook
        // captures this, so it is removed before the fixture's members go.
        if (app) app->Scenes().RemoveReleaseHook(releaseHook);
        Artbook::Unload();
    }

    // Has to run before LoadArtbook, which uses the host made here. A test that calls it again
    // must first remove the old hook and reset the count, as the missing-book test does.
    void Start(const std::filesystem::path& content)
    {
        app = std::make_unique<Application>(content);
        host = app->Scenes().CreateScene("Menu")->CreateGameObject("Menu")->AddComponent<RoutineHost>();
        releaseHook = app->Scenes().AddReleaseHook([this] { ++releases; });
    }
    // Runs Artbook::Load to its end; false if it never ends.
    bool LoadArtbook()
    {
        const RoutineHandle load = host->StartRoutine(Artbook::Load());
        // The check comes before each tick, so the load has to end within nine ticks: the tenth is
        // followed by no check and gives false.
        for (int frames = 0; frames < 10; ++frames) {
            if (!app->Routines().IsRunning(load)) return true;
            app->Tick();
        }
        return false;
    }
    // Releases are asked for, not waited on: they run at the next frame.
    int ReleasesAfterAFrame()
    {
        // Returns the running total, not the releases of this frame, so callers compare it with an
        // earlier total.
        app->Tick();
        return releases;
    }
    static std::string PageName()
    {
        // Empty both when no page is shown and when the page has no texture.
        return Artbook::currentPage && Artbook::currentPage->texture ? Artbook::currentPage->texture->name : "";
    }
    // A content folder whose artbook holds every page, 2x3 pixels each.
    std::filesystem::path FullBook()
    {
        const auto pages = folder.Path() / "content" / "pictures" / "artbook";
        std::filesystem::create_directories(pages);
        const Texture picture("page", 2, 3);
        for (int page = 1; page <= Artbook::NB_PAGE; ++page) {
            std::string error;
            // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used
            // in a function that returns a path.
            EXPECT_TRUE(SoftwarePainter::WriteTexturePng(picture, pages / ("artbook" + std::to_string(page) + ".png"),
                                                         error))
                << error;
        }
        return folder.Path() / "content";
    }

    LogCapture log;
    TemporaryFolder folder;
    // Declared after the log and the folder, so it is destroyed before either of them.
    std::unique_ptr<Application> app;
    RoutineHost* host = nullptr;
    int releaseHook = 0;
    int releases = 0;
};

TEST_F(ArtbookTest, TheMenuLoadsTheShippedBookAndShowsPageOne)
{
    Start(SceneTests::ContentDir());
    const std::string path = Artbook::GetBundlePath("artbook");
    EXPECT_EQ(path, app->Scenes().ContentRoot().generic_string() + "/pictures/artbook");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(path) / "artbook1.png"));

    // Nothing is ready when StartRoutine returns. LoadArtbook below starts a second load while
    // this one is still pending, and the book must still come up at page 1.
    const RoutineHandle load = host->StartRoutine(Artbook::Load());
    EXPECT_TRUE(app->Routines().IsRunning(load)) << "the package loads in the background";
    EXPECT_EQ(Artbook::artbookBundle, nullptr);
    ASSERT_TRUE(LoadArtbook());
    ASSERT_NE(Artbook::artbookBundle, nullptr);
    EXPECT_EQ(Artbook::currentId, 1);
    EXPECT_EQ(PageName(), "artbook1");
    EXPECT_EQ(Artbook::currentPage->rect, glm::vec4(0, 0, 96, 128));

    // Past the last page the book ships: the miss is logged, no page is shown, and the page
    // before had already been let go when the missing one was looked for.
    for (int page = 2; page <= 4; ++page) {
        Artbook::Next();
        EXPECT_EQ(PageName(), "artbook" + std::to_string(page));
    }
    // A weak pointer, so that the test does not itself keep the page alive.
    const std::weak_ptr<Sprite> fourth = Artbook::currentPage;
    // Starts as true, so the check also fails if the error is never logged.
    bool heldWhileReading = true;
    const auto listener = Log::AddListener([&](const std::string& message, const std::string&, LogType type) {
        // Runs in the middle of Next, as the miss is logged. Looking only after Next returns could
        // not show that the old page went first.
        if (type == LogType::Error && message.find("artbook5") != std::string::npos) heldWhileReading = !fourth.expired();
    });
    Artbook::Next();
    Log::RemoveListener(listener);
    // The number moves on to 5 even though there is no picture to show for it.
    EXPECT_EQ(Artbook::currentId, 5);
    EXPECT_EQ(Artbook::currentPage, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"artbook5"}), 1);
    EXPECT_FALSE(heldWhileReading);
}

TEST_F(ArtbookTest, LeafingHoldsOnePageAndStaysWithinTheBook)
{
    Start(FullBook());
    ASSERT_TRUE(LoadArtbook());
    ASSERT_EQ(PageName(), "artbook1");
    const int afterLoad = ReleasesAfterAFrame();
    EXPECT_EQ(afterLoad, 1) << "showing page 1 asks for a release";

    // At page 1, back does nothing: same page, no release.
    std::shared_ptr<Sprite> first = Artbook::currentPage;
    // The same pointer afterwards, not merely the same name, shows that the page was not read
    // again.
    Artbook::Prev();
    EXPECT_EQ(Artbook::currentPage, first);
    EXPECT_EQ(ReleasesAfterAFrame(), afterLoad);

    const std::weak_ptr<Sprite> firstSeen = first;
    // The test's own hold has to go before Next, or firstSeen could not expire.
    first.reset();
    Artbook::Next();
    EXPECT_EQ(Artbook::currentId, 2);
    EXPECT_EQ(PageName(), "artbook2");
    EXPECT_TRUE(firstSeen.expired()) << "the helper keeps only the page shown";
    EXPECT_EQ(ReleasesAfterAFrame(), afterLoad + 1);

    // Out of range numbers are ignored; the last page is reachable and Next stops there.
    for (int page : {0, -1, Artbook::NB_PAGE + 1}) {
        // Tried from page 2, so a number clamped to either end of the book would show up as a
        // changed currentId.
        Artbook::Load(page);
        EXPECT_EQ(Artbook::currentId, 2) << page;
    }
    Artbook::Load(Artbook::NB_PAGE);
    const std::shared_ptr<Sprite> last = Artbook::currentPage;
    EXPECT_EQ(PageName(), "artbook103");
    const int atLast = ReleasesAfterAFrame();
    Artbook::Next();
    EXPECT_EQ(Artbook::currentId, Artbook::NB_PAGE);
    EXPECT_EQ(Artbook::currentPage, last);
    EXPECT_EQ(ReleasesAfterAFrame(), atLast);
    Artbook::Prev();
    EXPECT_EQ(PageName(), "artbook102");
    EXPECT_EQ(ReleasesAfterAFrame(), atLast + 1);

    // Closing drops the page and goes back to page 1; opening again shows page 1.
    Artbook::Close();
    EXPECT_EQ(Artbook::currentId, 1);
    EXPECT_EQ(Artbook::currentPage, nullptr);
    // Dropping the page asks for a release too: Prev brought the total to atLast + 1, and closing
    // makes it atLast + 2.
    EXPECT_EQ(ReleasesAfterAFrame(), atLast + 2);
    Artbook::Open();
    EXPECT_EQ(PageName(), "artbook1");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ArtbookTest, LeavingTheMenuUnloadsAndComingBackLoadsAnew)
{
    Start(FullBook());
    ASSERT_TRUE(LoadArtbook());
    // Away from page 1, so that the return to 1 after the unload can be seen.
    Artbook::Load(7);
    // Holding the old bundle lets its state be asked after the unload. It also keeps its address
    // in use, so the pointer comparison after the second load cannot match by chance.
    const std::shared_ptr<PictureBundle> before = Artbook::artbookBundle;

    Artbook::Unload();
    EXPECT_EQ(Artbook::artbookBundle, nullptr);
    EXPECT_FALSE(before->IsLoaded()) << "the package itself is unloaded, not only forgotten";
    EXPECT_EQ(Artbook::currentId, 1);
    EXPECT_EQ(Artbook::currentPage, nullptr);
    Artbook::Open();
    // With no bundle the number must not move either, unlike a missing page in a loaded book.
    Artbook::Next();
    EXPECT_EQ(Artbook::currentPage, nullptr);
    EXPECT_EQ(Artbook::currentId, 1);
    Artbook::Unload();  // twice is harmless

    ASSERT_TRUE(LoadArtbook());
    ASSERT_NE(Artbook::artbookBundle, nullptr);
    EXPECT_NE(Artbook::artbookBundle, before);
    EXPECT_TRUE(Artbook::artbookBundle->IsLoaded());
    EXPECT_EQ(PageName(), "artbook1");
    Artbook::Next();
    EXPECT_EQ(PageName(), "artbook2");
}

TEST_F(ArtbookTest, AMissingOrUnreadableBookLeavesEveryRequestDoingNothing)
{
    struct Case {
        const char* what;
        bool fileInstead;
    };
    for (const Case& c : {Case{"no artbook at all", false}, Case{"a file where the folder should be", true}}) {
        SCOPED_TRACE(c.what);
        const auto content = folder.Path() / (c.fileInstead ? "file" : "none");
        std::filesystem::create_directories(content / "pictures");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the application starts.
        if (c.fileInstead) std::ofstream(content / "pictures" / "artbook") << "not a folder";
        Start(content);
        // The log spans both cases, so the count is taken relative to this: 0 to 1 in the first, 1
        // to 2 in the second.
        const int before = log.Count(LogType::Log, {"Failed to load AssetBundle!"});

        ASSERT_TRUE(LoadArtbook());
        EXPECT_EQ(log.Count(LogType::Log, {"Failed to load AssetBundle!"}), before + 1);
        EXPECT_EQ(Artbook::artbookBundle, nullptr);
        const int afterLoad = ReleasesAfterAFrame();
        EXPECT_EQ(afterLoad, 0) << "no page was shown";

        Artbook::Open();
        Artbook::Next();
        Artbook::Next();
        Artbook::Load(3);
        Artbook::Prev();
        // With a full book these calls would end on page 2: two steps to 3, a load of 3, then one
        // back. Staying at 1 shows that none took effect.
        EXPECT_EQ(Artbook::currentId, 1);
        EXPECT_EQ(Artbook::currentPage, nullptr);
        EXPECT_EQ(ReleasesAfterAFrame(), afterLoad) << "page requests touch nothing";
        Artbook::Unload();
        // The hook is removed while its application still exists, and the count returns to zero
        // for the next case's check.
        app->Scenes().RemoveReleaseHook(releaseHook);
        app.reset();
        releases = 0;
    }
}

} // namespace
} // namespace Cindral::Boot
