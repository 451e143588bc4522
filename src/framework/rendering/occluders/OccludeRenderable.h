#pragma once

#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Renderer;
}

namespace Brasswick::Rendering {

class OccludedObject;
class Occluder;

// One registered renderer and the component that registered it (an occluder or an occluded
// object; the other is empty). Two entries are the same entry when renderer and owner are.
class OccludeRenderable {
public:
    explicit OccludeRenderable(Engine::Renderer* renderer);
    OccludeRenderable(Engine::Renderer* renderer, Occluder* occluder);
    OccludeRenderable(Engine::Renderer* renderer, OccludedObject* occludedObject);

    // Null once the renderer is destroyed.
    Engine::Renderer* GetRenderer() const { return renderer.Get(); }
    Occluder* GetOccluder() const { return occluder; }
    OccludedObject* GetOccludedObject() const { return occludedObject; }

    friend bool operator==(const OccludeRenderable& a, const OccludeRenderable& b)
    {
        return a.rendererKey == b.rendererKey && a.occluder == b.occluder && a.occludedObject == b.occludedObject;
    }

private:
    Engine::ObjectRef<Engine::Renderer> renderer;
    // Identity stays fixed when the renderer dies, so a dead entry can still be removed.
    const Engine::Renderer* rendererKey = nullptr;
    Occluder* occluder = nullptr;
    OccludedObject* occludedObject = nullptr;
};

} // namespace Brasswick::Rendering
