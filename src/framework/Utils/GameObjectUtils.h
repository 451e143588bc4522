#pragma once

#include <span>

namespace Brasswick::Engine {
class Component;
class GameObject;
}

namespace Brasswick::Utils {

class GameObjectUtils {
public:
    // The engine's ordinary deferred destroy; the flag has no effect.
    static void Destroy(Engine::GameObject* obj, bool allowDestroyingAssets = false);
    static void Destroy(Engine::Component* obj, bool allowDestroyingAssets = false);
    // Enables or disables the renderer on obj's object (its first one), if it has one; a
    // null obj does nothing. The list form does the same for each entry.
    static void SetRendererActive(bool active, Engine::Component* obj);
    static void SetRendererActive(bool active, std::span<Engine::Component* const> objs);
};

} // namespace Brasswick::Utils
