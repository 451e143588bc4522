#pragma once

#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Scene {

namespace Engine = Brasswick::Engine;

// Fire-and-forget sounds. Short one-off sounds never hold a wrapper: they go straight to the
// audio system, and a missing audio system, an empty path or the global switch makes them
// silent rather than an error.
class FmodExtensions {
public:
    // Set while sounds must stay quiet (tests, tools); every one-shot then does nothing.
    static inline bool disable = false;

    // Played once at the world origin, not attached.
    static void SafePlayOneShot(Engine::GameObject* object, std::string_view eventPath);
    // Played once and follows the object while it lives.
    static void SafePlayOneShotAttached(Engine::GameObject* object, std::string_view eventPath);
};

} // namespace Cindral::Scene
