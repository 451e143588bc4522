#pragma once

#include "platform/routines/Routine.h"

#include <string>

namespace Cindral::Boot {

class AssetBundleHelper {
public:
    // Over frames: loads the scene additively unless it is loaded; ends when the load is done
    // (a failed load is logged by the scene manager, naming the file).
    static Brasswick::Engine::Routine LoadSceneAsyncIfNotLoaded(std::string sceneName);
};

} // namespace Cindral::Boot
