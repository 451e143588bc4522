#pragma once

#include "platform/routines/Routine.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class PictureBundle;
struct Sprite;
} // namespace Brasswick::Engine

namespace Cindral::Boot {

// The artbook's pages: a picture package "artbook" apart from the scenes, loaded when the main
// menu starts and unloaded when it goes away. Only one page is held at a time, so leafing
// through the whole book never keeps more than a single picture in memory.
class AssetBundleArtbookHelper {
public:
    static constexpr int NB_PAGE = 103;

    // The loaded package, or null (not loaded yet, or missing).
    static inline std::shared_ptr<Brasswick::Engine::PictureBundle> artbookBundle;
    // The page in memory, or null.
    static inline std::shared_ptr<Brasswick::Engine::Sprite> currentPage;
    // 1 to NB_PAGE.
    static inline int currentId = 1;

    // The folder the platform reads picture packages from, "/", then the name.
    static std::string GetBundlePath(const std::string& bundleName);

    // Over frames: loads the package in the background, then shows page 1. A missing package
    // logs "Failed to load AssetBundle!" and leaves every later page request doing nothing.
    static Brasswick::Engine::Routine Load();
    // Drops the page held, asks for unused assets to be released, then reads page "artbook<N>"
    // at once (null, logged by the package, when it is missing). Ignored without a package or
    // outside 1 to NB_PAGE.
    static void Load(int page);
    static void Next();
    static void Prev();
    static void Open();
    // Back to page 1 with no page held.
    static void Close();
    // Close, then forget the package.
    static void Unload();
};

} // namespace Cindral::Boot
