#pragma once

#include "framework/rendering/NodeRenderer3DType.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Material;
class Renderer;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {

// Switches a model's renderers between authored looks. Content fields: "renderers" (paths
// below this object to renderers) and "materials" (material names).
class NodeRendererSwapMaterials : public Brasswick::Rendering::NodeRenderer3DType {
public:
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer>> renderers;
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> materials;

    // Each renderer gets its own instance of the material at the index; an index outside
    // the list changes nothing.
    void Swap(int index);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    // Frees the instances Swap left on the renderers, and only those: the authored
    // materials are shared assets other models use.
    void OnDestroy() override;

private:
    std::vector<std::string> rendererPaths;
    // The instance Swap gave each renderer, by renderer.
    std::vector<std::pair<Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer>,
                          std::shared_ptr<Brasswick::Engine::Material>>>
        instances;
};

} // namespace Cindral::Dungeon::Entities
