#pragma once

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
};

} // namespace Brasswick::Utils
