#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class MeshFilter;
}

namespace Brasswick::Rendering {

// Merges the meshes under its object into one mesh, in world coordinates, on its own filter
// (added with a mesh renderer when missing). The source objects are deactivated.
class MeshCombiner : public Engine::Component {
public:
    Engine::ObjectRef<Engine::MeshFilter> meshFilter;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Brasswick::Rendering
