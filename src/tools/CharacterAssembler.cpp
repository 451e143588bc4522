/*
 * Merges the named parts of a head template into one skinned renderer on the owning object. The
 * template is instantiated under the owner, its parts are looked up by name fragment, and their
 * meshes are combined with texture coordinates squeezed into one half of a shared texture. The
 * source objects are then destroyed. The owner stands at the world origin during the work, and
 * each way out of the assembly puts it back.
 */
#include "tools/CharacterAssembler.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <vector>

namespace Cindral::Tools {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;
using Brasswick::Engine::Mesh;
using Brasswick::Engine::SkinnedMeshRenderer;

void CharacterAssembler::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    headResource = fields.GetString("headResource", headResource);
}

SkinnedMeshRenderer* CharacterAssembler::FindByName(const std::string& fragment) const
{
    for (SkinnedMeshRenderer* part : GetGameObject()->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        // The match is a case-sensitive substring, so "base" also fits "base_mesh". Objects marked
        // for destruction are passed over, since they can still be found under the owner.
        if (part->GetGameObject()->Name().find(fragment) != std::string::npos && !part->GetGameObject()->IsDestroyPending()) return part;
    }
    Log::Error("CharacterAssembler on '" + GetGameObject()->Name() + "': no part named '" + fragment + "'");
    return nullptr;
}

void CharacterAssembler::ConstructCharacter()
{
    GameObject& owner = *GetGameObject();
    Brasswick::Engine::Transform& transform = owner.GetTransform();
    const glm::vec3 position = transform.Position();
    // The parts' world matrices are baked into the merged vertices, so the owner's own position
    // must not be in them. With an unrotated, unscaled owner at x = 5 and a vertex 1 to its right,
    // the baked x is 1 and shows at 6 after the move back, not at 11.
    transform.SetPosition(glm::vec3(0.0f));

    auto* app = Brasswick::Engine::Application::Current();
    std::string error;
    // Without a running application head is null, which takes the same failure path as a template
    // that cannot be made.
    GameObject* head = app ? app->Scenes().Instantiate(headResource, &owner, &error) : nullptr;
    if (!head) {
        Log::Error("CharacterAssembler on '" + owner.Name() + "': cannot make '" + headResource + "'" +
                   (error.empty() ? std::string() : ": " + error));
        transform.SetPosition(position);
        return;
    }

    SkinnedMeshRenderer* base = FindByName("base");
    if (!base || !base->sharedMesh) {
        Log::Error("Base mesh is invalid.");
        // The head is already in the scene here, so giving up has to remove it as well as restore
        // the position.
        GameObject::Destroy(head);
        transform.SetPosition(position);
        return;
    }
    Log::Info("Base mesh successfully loaded with " + std::to_string(base->GetGameObject()->ChildCount()) + " bones.");

    struct Part {
        const char* name;
        float uOffset;
    };
    // The offset is added after u is halved: u = 0.8 becomes 0.4 for "body" and 0.9 for "shirt".
    constexpr Part kParts[] = {{"body", 0.0f}, {"cabeca", 0.0f}, {"uniform", 0.5f}, {"shirt", 0.5f}};
    std::vector<Mesh::CombineInstance> combine;
    std::vector<glm::vec2> uvs;
    std::vector<GameObject*> used{base->GetGameObject()};
    GameObject* instantiatedHead = nullptr;
    for (const Part& part : kParts) {
        SkinnedMeshRenderer* found = FindByName(part.name);
        // A part that is missing or has no mesh is left out and the others are still merged.
        if (!found || !found->sharedMesh) continue;
        const Mesh& mesh = *found->sharedMesh;
        const auto& source = mesh.Uv(0);
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            // A vertex without a texture coordinate still adds an entry, because uvs must run
            // parallel to the vertices of the combined mesh.
            const glm::vec2 uv = i < source.size() ? source[i] : glm::vec2(0.0f);
            uvs.emplace_back(uv.x * 0.5f + part.uOffset, uv.y);
        }
        combine.push_back({found->sharedMesh, found->GetTransform()->LocalToWorldMatrix()});
        used.push_back(found->GetGameObject());
        if (std::string(part.name) == "cabeca") instantiatedHead = found->GetGameObject()->Parent();
    }

    if (!combine.empty()) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = owner.Name() + " assembled";
        mesh->CombineMeshes(combine, true);
        // The rewritten coordinates are set only if there is exactly one per merged vertex;
        // otherwise the mesh keeps what CombineMeshes gave it.
        if (mesh->VertexCount() == uvs.size()) mesh->SetUv(0, std::move(uvs));
        mesh->RecalculateBounds();
        auto* renderer = owner.AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = std::move(mesh);
        renderer->SetSharedMaterial(Brasswick::Engine::Material::Create(kShader));
    }
    // Each object once: what lies under another destroyed one goes with it.
    if (instantiatedHead && instantiatedHead != &owner) used.push_back(instantiatedHead);
    used.push_back(head);
    for (GameObject* object : used) {
        bool covered = false;
        for (GameObject* other : used) {
            // The walk starts at the parent, so an object never covers itself. A body under the
            // head is covered and goes with it; an object listed twice is caught by the pending
            // check below.
            for (GameObject* up = object->Parent(); up && !covered; up = up->Parent()) covered = up == other;
        }
        if (!covered && !object->IsDestroyPending()) GameObject::Destroy(object);
    }
    transform.SetPosition(position);
}

} // namespace Cindral::Tools
