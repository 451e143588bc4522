/*
 * Gathers the skinned meshes below the object with their matrices, bakes them into one new mesh
 * and gives the object a renderer for it. All of it happens once, inside Start.
 */
#include "tools/SkinnedCharacterCombiner.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <vector>

namespace Cindral::Tools {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Mesh;
using Brasswick::Engine::SkinnedMeshRenderer;

void SkinnedCharacterCombiner::Start()
{
    GameObject& owner = *GetGameObject();
    Brasswick::Engine::Transform& transform = owner.GetTransform();
    const glm::vec3 position = transform.Position();
    // The matrices taken below are world matrices. With the object at the origin, a part 1 unit
    // from it is baked at 1 unit; otherwise the object's position would be baked in and then
    // applied again when drawing.
    transform.SetPosition(glm::vec3(0.0f));

    std::vector<Mesh::CombineInstance> combine;
    for (SkinnedMeshRenderer* part : owner.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        // The search includes the object itself, which must not be destroyed with its parts.
        if (part->GetGameObject() == &owner) continue;
        // A part without a mesh adds nothing but is still destroyed.
        if (part->sharedMesh) combine.push_back({part->sharedMesh, part->GetTransform()->LocalToWorldMatrix()});
        GameObject::Destroy(part->GetGameObject());
    }
    if (combine.empty()) {
        Brasswick::Engine::Log::Warning("SkinnedCharacterCombiner on '" + owner.Name() + "': no skinned mesh below to combine");
    } else {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = owner.Name() + " combined";
        mesh->CombineMeshes(combine, true);
        mesh->RecalculateBounds();
        auto* renderer = owner.AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = std::move(mesh);
        renderer->SetSharedMaterial(Brasswick::Engine::Material::Create(kShader));
    }
    transform.SetPosition(position);
}

} // namespace Cindral::Tools
