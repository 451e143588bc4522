/*
 * Finds the materials that the renderers below the object own in place of a shared one. Initialize
 * indexes the renderers by shared material, GetMaterials builds one list per material from that
 * index and keeps it, and OnDestroy strips the renderers and empties both maps. Before Initialize
 * the index is empty, so GetMaterials returns nothing.
 */
#include "framework/rendering/NodeRendererMaterialLibrary.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

namespace {

// A slot counts when it holds the material itself or one named after it (a renderer's own
// copy keeps the name). An unnamed material matches by identity only: the empty name is in
// every name.
bool SlotMatches(const Engine::Material& slot, const std::shared_ptr<Engine::Material>& shared)
{
    if (&slot == shared.get()) return true;
    // This is a substring test: a shared "Skin" matches "Skin (Instance)" and also "OldSkin".
    return !shared->name.empty() && slot.name.find(shared->name) != std::string::npos;
}

} // namespace

void NodeRendererMaterialLibrary::Initialize(NodeRenderer3D* renderer)
{
    NodeRenderer3DType::Initialize(renderer);
    // A repeated Initialize starts over and drops the kept lists too, as they came from the old
    // index.
    rendererLibrary.clear();
    materialLibrary.clear();
    const Engine::GameObject* object = GetGameObject();
    if (!object) return;
    for (Engine::Renderer* user : object->GetComponentsInChildren<Engine::Renderer>(true)) {
        for (const auto& material : user->SharedMaterials()) {
            if (material) rendererLibrary[material].emplace_back(user);
        }
    }
}

std::vector<std::shared_ptr<Engine::Material>> NodeRendererMaterialLibrary::GetMaterials(
    const std::shared_ptr<Engine::Material>& sharedMaterial)
{
    const auto users = rendererLibrary.find(sharedMaterial);
    if (!sharedMaterial || users == rendererLibrary.end()) return {};
    if (const auto cached = materialLibrary.find(sharedMaterial); cached != materialLibrary.end()) return cached->second;
    std::vector<std::shared_ptr<Engine::Material>> copies;
    for (const auto& user : users->second) {
        Engine::Renderer* live = user.Get();
        if (!live) continue;
        // Taken before the copies replace them.
        const auto slots = live->SharedMaterials();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // After an earlier request has replaced a renderer's slots with copies, identity fails
            // for its other shared materials and only the name still matches.
            if (!slots[i] || !SlotMatches(*slots[i], sharedMaterial)) continue;
            const auto& own = live->Materials();
            if (i < own.size() && own[i]) copies.push_back(own[i]);
        }
    }
    // An empty list is kept as well, for example when every listed renderer is gone, so the search
    // is not repeated.
    materialLibrary[sharedMaterial] = copies;
    return copies;
}

bool NodeRendererMaterialLibrary::HasCachedMaterials(const std::shared_ptr<Engine::Material>& sharedMaterial) const
{
    return materialLibrary.contains(sharedMaterial);
}

void NodeRendererMaterialLibrary::OnDestroy()
{
    for (const auto& [material, users] : rendererLibrary) {
        for (const auto& user : users) {
            // Needs the handles in rendererLibrary, so the maps are cleared only after this loop.
            if (Engine::Renderer* live = user.Get()) live->SetSharedMaterials({});
        }
    }
    materialLibrary.clear();
    rendererLibrary.clear();
    NodeRenderer3DType::OnDestroy();
}

} // namespace Brasswick::Rendering
