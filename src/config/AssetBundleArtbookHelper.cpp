/*
 * Holds a picture package and leafs through it one page at a time, all in static state shared by
 * every caller. The Load routine stores the package and goes on to Load(1); while none is stored,
 * page requests return early. Next, Prev and Open all go through Load(page). Close keeps the
 * package, so Open can show page 1 again, while Unload gives it up and a new run of the Load
 * routine is needed.
 */
#include "config/AssetBundleArtbookHelper.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/PictureBundle.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/routines/WaitForAsyncOperation.h"
#include "platform/scene/SceneManager.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;

namespace {

constexpr const char* kBundleName = "artbook";
constexpr const char* kPagePrefix = "artbook";

// Not waited for: the engine drops what nothing holds at its next frame.
void ReleaseUnusedAssets()
{
    if (Application* app = Application::Current()) {
        app->Scenes().ReleaseUnusedAssets();
    }
}

} // namespace

std::string AssetBundleArtbookHelper::GetBundlePath(const std::string& bundleName)
{
    Application* app = Application::Current();
    // Without an application the root is empty and the path starts at "/pictures/".
    const std::string root = app ? app->Render().Content().Root().generic_string() : std::string();
    return root + "/pictures/" + bundleName;
}

Routine AssetBundleArtbookHelper::Load()
{
    currentId = 1;
    currentPage.reset();
    Application* app = Application::Current();
    std::shared_ptr<PictureBundle::Load> load;
    if (app) {
        load = app->Render().LoadPictureBundleAsync(kBundleName);
        co_yield WaitForAsyncOperation(load);
    }
    // Null both without an application and when the load produced no package.
    artbookBundle = load ? load->bundle : nullptr;
    if (!artbookBundle) {
        Log::Info("Failed to load AssetBundle!");
        co_return;
    }
    Load(1);
}

void AssetBundleArtbookHelper::Load(int page)
{
    // Tested before anything changes, so a refused request leaves the page and its number as they
    // are.
    if (!artbookBundle || !artbookBundle->IsLoaded() || page < 1 || page > NB_PAGE) {
        return;
    }
    currentId = page;
    // Dropped before the next is read, so two pages are never in memory together.
    currentPage.reset();
    // Asked for after the reset, since a page still held here would not count as unused.
    ReleaseUnusedAssets();
    // currentId already names the page even if this gives null, so Next and Prev can step past a
    // missing one.
    currentPage = artbookBundle->LoadPicture(kPagePrefix + std::to_string(page));
}

void AssetBundleArtbookHelper::Next()
{
    if (currentId < NB_PAGE) {
        Load(currentId + 1);
    }
}

void AssetBundleArtbookHelper::Prev()
{
    if (currentId > 1) {
        Load(currentId - 1);
    }
}

void AssetBundleArtbookHelper::Open()
{
    Load(1);
}

void AssetBundleArtbookHelper::Close()
{
    currentId = 1;
    currentPage.reset();
    ReleaseUnusedAssets();
}

void AssetBundleArtbookHelper::Unload()
{
    // Comes first so that the page is let go before its package is unloaded.
    Close();
    if (artbookBundle) {
        artbookBundle->Unload();
        artbookBundle.reset();
    }
}

} // namespace Cindral::Boot
