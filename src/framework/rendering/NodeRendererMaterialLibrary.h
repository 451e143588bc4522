#pragma once

#include "framework/rendering/NodeRenderer3DType.h"
#include "platform/scene/ObjectRef.h"

#include <map>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Material;
class Renderer;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

// Gives a unit kind the per-renderer copies of a shared material it wants to animate. The
// copies are made on the first request for a material, and freed with the component.
class NodeRendererMaterialLibrary : public NodeRenderer3DType {
public:
    // Base, then every renderer below (inactive ones included) listed under each shared
    // material of its slots, once per slot.
    void Initialize(NodeRenderer3D* renderer) override;
    // The renderers' own copies of every slot holding the material (or a material whose name
    // contains its name), built and kept on the first request; nothing, and nothing kept,
    // when no renderer uses it. Renderers gone since Initialize are skipped.
    std::vector<std::shared_ptr<Engine::Material>> GetMaterials(const std::shared_ptr<Engine::Material>& sharedMaterial);
    // Whether a list was kept for the material.
    bool HasCachedMaterials(const std::shared_ptr<Engine::Material>& sharedMaterial) const;

protected:
    void OnDestroy() override;

private:
    using MaterialKey = std::shared_ptr<Engine::Material>;
    std::map<MaterialKey, std::vector<Engine::ObjectRef<Engine::Renderer>>> rendererLibrary;
    std::map<MaterialKey, std::vector<std::shared_ptr<Engine::Material>>> materialLibrary;
};

} // namespace Brasswick::Rendering
