#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::Engine {

class Mesh;

// Holds the mesh its object's mesh renderer draws. Content field: "model" (a content model).
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { sharedMesh = std::move(value); ownCopy = false; }
    // This object's own copy, made from the shared mesh on first access.
    std::shared_ptr<Mesh> GetMesh();

    void LoadFields(const FieldReader& fields) override;
    bool CopiesLoadedFields() const override;
    void CopyLoadedFields(const Component& loaded) override;

private:
    std::shared_ptr<Mesh> sharedMesh;
    bool ownCopy = false;
};

} // namespace Brasswick::Engine
