#pragma once

namespace Brasswick::Engine {

class ComponentRegistry;

// Names the drawing components for scenes: Camera, Light, MeshFilter, MeshRenderer,
// SkinnedMeshRenderer, LineRenderer, TrailRenderer, ParticleSystem, Decal, PostProcessVolume.
class RenderComponents {
public:
    static void Register(ComponentRegistry& registry);
};

} // namespace Brasswick::Engine
