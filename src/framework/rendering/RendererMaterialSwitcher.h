#pragma once

#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Material;
class Renderer;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

// Puts one material on a whole model and restores the model's own materials. The owner calls
// OnDestroy when it is done with it.
class RendererMaterialSwitcher {
public:
    // Keeps the object and caches its renderers' materials.
    void Initialize(Engine::GameObject* object);
    // Every renderer under the object (inactive ones included) and its shared materials, anew.
    void Cache();
    // Every slot of every cached renderer takes the material; none restores the cache.
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);
    // The materials as the last Cache found them.
    void SetDefault();
    // Destroys the object when it exists and is inactive; true then.
    bool CleanObjects();
    // Frees the live renderers' own material copies, leaving them without materials.
    void OnDestroy();
    Engine::GameObject* GetObject() const { return obj.Get(); }

private:
    Engine::ObjectRef<Engine::GameObject> obj;
    std::vector<Engine::ObjectRef<Engine::Renderer>> defaultRenderers;
    std::vector<std::vector<std::shared_ptr<Engine::Material>>> defaultMaterials;
};

} // namespace Brasswick::Rendering
