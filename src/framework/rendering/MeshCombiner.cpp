/*
 * Awake makes sure the object has a filter and a renderer to show the result; Start then gathers
 * the meshes below, switches their objects off and puts the merged mesh on that filter.
 */
#include "framework/rendering/MeshCombiner.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <vector>

namespace Brasswick::Rendering {

void MeshCombiner::Awake()
{
    Engine::GameObject* object = GetGameObject();
    Engine::MeshFilter* own = object->GetComponent<Engine::MeshFilter>();
    meshFilter = own ? own : object->AddComponent<Engine::MeshFilter>();
    if (!object->GetComponent<Engine::MeshRenderer>()) object->AddComponent<Engine::MeshRenderer>();
}

void MeshCombiner::Start()
{
    Engine::GameObject* object = GetGameObject();
    std::vector<Engine::Mesh::CombineInstance> combine;
    // Listed first: deactivating its own object hides the filters below it.
    for (Engine::MeshFilter* filter : object->GetComponentsInChildren<Engine::MeshFilter>(false)) {
        // Also passes over a filter that Awake has just added, which has no mesh yet.
        if (!filter->SharedMesh()) continue;
        // The matrix is read per filter, so each mesh keeps its place in the world.
        combine.push_back({filter->SharedMesh(), filter->GetTransform()->LocalToWorldMatrix()});
        filter->GetGameObject()->SetActive(false);
    }
    if (Engine::MeshFilter* own = meshFilter.Get()) {
        auto merged = std::make_shared<Engine::Mesh>();
        merged->CombineMeshes(combine, true);
        own->SetSharedMesh(std::move(merged));
    }
    // The object's own filter is in the list too, so if it had a mesh the loop has switched this
    // object off.
    object->SetActive(true);
}

} // namespace Brasswick::Rendering
