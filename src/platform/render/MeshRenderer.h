#pragma once

#include "platform/render/Renderer.h"

namespace Brasswick::Engine {

class Mesh;

// Draws its object's MeshFilter mesh, sub-mesh n with material n (the last one repeats).
// Content field besides the renderer's: "twoSided" (no back-face culling).
class MeshRenderer : public Renderer {
public:
    bool twoSided = false;

    Bounds WorldBounds() const override;
    void CollectPieces(const Camera& camera, std::vector<RenderPiece>& out) override;
    void LoadFields(const FieldReader& fields) override;
    bool CopiesLoadedFields() const override;
    void CopyLoadedFields(const Component& loaded) override;

protected:
    virtual const Mesh* DrawnMesh() const;
};

} // namespace Brasswick::Engine
