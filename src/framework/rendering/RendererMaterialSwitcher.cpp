/*
 * Swaps the materials of a whole model for one and puts the old ones back. Cache fills two
 * parallel lists, renderer handles and their shared materials, and SetMaterial and SetDefault work
 * from them. Cache must run while the model wears its own materials, since whatever it finds
 * becomes the default.
 */
#include "framework/rendering/RendererMaterialSwitcher.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void RendererMaterialSwitcher::Initialize(Engine::GameObject* object)
{
    obj = object;
    Cache();
}

void RendererMaterialSwitcher::Cache()
{
    defaultRenderers.clear();
    defaultMaterials.clear();
    const Engine::GameObject* object = obj.Get();
    if (!object) return;
    for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(true)) {
        defaultRenderers.emplace_back(renderer);
        defaultMaterials.push_back(renderer->SharedMaterials());
    }
}

void RendererMaterialSwitcher::SetMaterial(const std::shared_ptr<Engine::Material>& material)
{
    if (!material) {
        SetDefault();
        return;
    }
    for (const auto& renderer : defaultRenderers) {
        if (Engine::Renderer* live = renderer.Get()) {
            // Keeps the slot count: a renderer with three slots gets the material three times.
            live->SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(live->SharedMaterials().size(), material));
        }
    }
}

void RendererMaterialSwitcher::SetDefault()
{
    for (std::size_t i = 0; i < defaultRenderers.size(); ++i) {
        // Destroyed renderers are skipped but stay in the list, so index i still pairs each
        // renderer with its own materials.
        if (Engine::Renderer* live = defaultRenderers[i].Get()) live->SetSharedMaterials(defaultMaterials[i]);
    }
}

bool RendererMaterialSwitcher::CleanObjects()
{
    Engine::GameObject* object = obj.Get();
    // An active object is left alone and gives false, so the caller can ask again later.
    if (!object || object->ActiveSelf()) return false;
    Engine::GameObject::Destroy(object);
    return true;
}

void RendererMaterialSwitcher::OnDestroy()
{
    for (const auto& renderer : defaultRenderers) {
        if (Engine::Renderer* live = renderer.Get()) live->SetSharedMaterials({});
    }
    defaultRenderers.clear();
    defaultMaterials.clear();
}

} // namespace Brasswick::Rendering
