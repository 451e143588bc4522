/*
 * Puts private copies of a listed material on a model's renderers and empties those slots again
 * when the part is destroyed. Loading stores the paths and materials, Awake turns the paths into
 * renderer references, and Swap walks those references, so it reaches nothing until they are
 * filled. The instances list ties each renderer to the copy it last received, which is what
 * OnDestroy compares against.
 */
#include "entities/renderers/NodeRendererSwapMaterials.h"

#include "entities/renderers/RendererParts.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

void NodeRendererSwapMaterials::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DType::LoadFields(fields);
    rendererPaths = RendererParts::Paths(fields, "renderers");
    materials = RendererParts::Materials(fields, "materials");
}

void NodeRendererSwapMaterials::CheckFieldPaths(const FieldReader& fields) const
{
    for (const std::string& path : rendererPaths) {
        RendererParts::CheckPath(fields, *GetGameObject(), "renderers", path);
        const GameObject* object = RendererParts::Find(*GetGameObject(), path);
        // CheckPath deals with a path that finds nothing, so this test is only for an object that
        // exists but carries no renderer.
        if (object && !object->GetComponent<Renderer>()) {
            fields.Fail("renderers", "object '" + path + "' below '" + GetGameObject()->Name() + "' has no renderer");
        }
    }
}

void NodeRendererSwapMaterials::Awake()
{
    NodeRenderer3DType::Awake();
    for (const std::string& path : rendererPaths) {
        GameObject* object = RendererParts::Find(*GetGameObject(), path);
        // Paths that resolve to no renderer are skipped, so positions in renderers need not match
        // those in rendererPaths.
        if (Renderer* renderer = object ? object->GetComponent<Renderer>() : nullptr) renderers.emplace_back(renderer);
    }
}

void NodeRendererSwapMaterials::Swap(int index)
{
    // A material that did not load sits in the list as null and is refused here like a bad index.
    if (index < 0 || index >= static_cast<int>(materials.size()) || !materials[index]) return;
    const std::shared_ptr<Material>& shared = materials[index];
    for (const auto& handle : renderers) {
        Renderer* renderer = handle.Get();
        if (!renderer) continue;
        auto own = shared->Copy();
        renderer->SetSharedMaterial(own);
        // Keeps one entry per renderer: Swap(0) followed by Swap(1) leaves just the copy of
        // materials[1], so the check in OnDestroy compares with the latest copy.
        auto kept = std::find_if(instances.begin(), instances.end(), [&](const auto& entry) { return entry.first == renderer; });
        if (kept == instances.end()) {
            instances.emplace_back(renderer, std::move(own));
        } else {
            kept->second = std::move(own);
        }
    }
}

void NodeRendererSwapMaterials::OnDestroy()
{
    NodeRenderer3DType::OnDestroy();
    for (const auto& [handle, instance] : instances) {
        Renderer* renderer = handle.Get();
        if (!renderer) continue;
        // A slot someone else has changed since is no longer ours to free.
        if (renderer->SharedMaterial() == instance) renderer->SetSharedMaterials({});
    }
    instances.clear();
}

} // namespace Cindral::Dungeon::Entities
