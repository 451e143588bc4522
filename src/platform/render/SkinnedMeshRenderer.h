#pragma once

#include "platform/render/MeshRenderer.h"

#include <memory>

namespace Brasswick::Engine {

// A model's renderer with its own shared mesh. Nothing is skinned: the mesh is drawn in its
// bind pose on the object's transform. Content field: "model".
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<Mesh> sharedMesh;

    void LoadFields(const FieldReader& fields) override;

protected:
    const Mesh* DrawnMesh() const override { return sharedMesh.get(); }
};

} // namespace Brasswick::Engine
