#pragma once

#include "platform/routines/Routine.h"

#include <string>

namespace Cindral::Boot {

// Scene loading for the boot, the state switch and the hub and mission start-ups. Every load is
// additive and by scene name. The bundle names are kept for the paths only: every scene and
// asset comes with the game itself, so nothing loads them.
class AssetBundleHelper {
public:
    static constexpr const char* SHADERS_BUNDLE_NAME = "assets/shaders";
    static constexpr const char* FONTS_BUNDLE_NAME = "assets/fonts";
    static constexpr const char* CHARACTERS_BUNDLE_NAME = "characters/characters";
    static constexpr const char* PROPS_BUNDLE_NAME = "props/props";
    static constexpr const char* SCRIPTABLES_DB_BUNDLE_NAME = "assets/data";
    static constexpr const char* UI_ATLAS_BUNDLE_NAME = "assets/atlases/ui";
    static constexpr const char* POSTPROCESSING_BUNDLE_NAME = "assets/post_process";

    // The streaming-assets folder (the content folder), "/AssetBundles/", then the name.
    static std::string GetBundlePath(const std::string& bundleName);
    // GetBundlePath of "scenes/" and the scene name in lower case.
    static std::string GetSceneBundlePath(const std::string& sceneName);

    // Ends at once: no shared bundle is loaded.
    static Brasswick::Engine::Routine LoadSharedBundles();
    // At once; false when the scene could not be loaded (the scene manager logs the file).
    static bool LoadScene(const std::string& sceneName);
    static bool IsSceneLoaded(const std::string& sceneName);
    static bool LoadSceneIfNotLoaded(const std::string& sceneName);
    // Over frames: starts a background load and ends when it is done (a failed load is logged
    // by the scene manager, naming the file, and its cause stored in *error when given: the log
    // may be off).
    static Brasswick::Engine::Routine LoadSceneAsync(std::string sceneName, std::string* error = nullptr);
    static Brasswick::Engine::Routine LoadSceneAsyncIfNotLoaded(std::string sceneName);
    // Logs "Unloading <name>"; a loaded scene is unloaded (waited for), then the assets no
    // longer used are released (not waited for); otherwise the warning "Scene not loaded <name>".
    static Brasswick::Engine::Routine UnloadSceneAsync(std::string sceneName);
    // Makes the loaded scene of that name the active one; false when it is not loaded.
    static bool SetActiveScene(const std::string& sceneName);
};

} // namespace Cindral::Boot
