#pragma once

#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Scene {

namespace Engine = Brasswick::Engine;

// Fire-and-forget sounds. Short one-off sounds never hold a wrapper: they go straight to the
// audio system, and a missing audio system, an empty path or the global switch makes them
// silent rather than an error. A failure inside the audio (an event it cannot play) is
// swallowed without a log line: a missing sound never stops or floods the game.
class FmodExtensions {
public:
    // Set while sounds must stay quiet (the report window while its filling is skipped);
    // every one-shot then does nothing.
    static inline bool disable = false;

    // Played once at the world origin, not attached: the object does not place it (interface
    // sounds are not positional).
    static void SafePlayOneShot(Engine::GameObject* object, std::string_view eventPath);
    // Played once and follows the object while it lives.
    static void SafePlayOneShotAttached(Engine::GameObject* object, std::string_view eventPath);
};

} // namespace Cindral::Scene
