/*
 * Fuses the meshes of a container's children into one mesh on the container, spread over two
 * updates. The first combines and deactivates the pieces and sets a flag; the second sees the flag
 * and destroys them. The held merged filter then blocks further merging until DropMerged releases
 * it.
 */
#include "ui/hud/HUDLinesTest.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDPreviewModel.h"

#include <vector>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDLinesTest::Initialize(std::shared_ptr<Material> material)
{
    MeshRenderer* renderer = GetGameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = GetGameObject()->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
}

void HUDLinesTest::Stop()
{
    // Left set, the flag would make the next Update destroy whatever had been drawn since.
    clearPending = false;
    HUDPreviewModel::DestroyChildren(*GetGameObject());
}

void HUDLinesTest::DropMerged()
{
    // Only the filter goes; the container's renderer stays and is used again by the next merge.
    if (MeshFilter* filter = merged.Get()) GameObject::Destroy(filter);
    merged.Reset();
}

void HUDLinesTest::Update()
{
    GameObject& container = *GetGameObject();
    // Checked before the merged test, which would return first and leave the pieces in place.
    if (clearPending) {
        clearPending = false;
        HUDPreviewModel::DestroyChildren(container);
        return;
    }
    if (merged) return;
    std::vector<MeshFilter*> pieces;
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        // Walks the children only, so a filter on the container itself is not taken for a piece;
        // inactive pieces are included.
        for (MeshFilter* filter : container.GetChild(i)->GetComponentsInChildren<MeshFilter>(true)) pieces.push_back(filter);
    }
    // Nothing is marked as done here, so the check runs again on the next update.
    if (pieces.empty() || !pieces.front()->SharedMesh() || pieces.front()->SharedMesh()->VertexCount() == 0) return;

    // Into the container's own frame, so the merged mesh draws where the pieces did.
    const glm::mat4 toContainer = container.GetTransform().WorldToLocalMatrix();
    std::vector<Mesh::CombineInstance> records;
    records.reserve(pieces.size());
    for (MeshFilter* filter : pieces) {
        records.push_back({filter->SharedMesh(), toContainer * filter->GetGameObject()->GetTransform().LocalToWorldMatrix()});
        // Hidden at once, so the pieces are not drawn along with the merged mesh until they are
        // destroyed.
        filter->GetGameObject()->SetActive(false);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = container.Name();
    mesh->CombineMeshes(records);
    MeshFilter* filter = container.AddComponent<MeshFilter>();
    filter->SetSharedMesh(std::move(mesh));
    merged = filter;
    container.SetActive(true);
    clearPending = true;
}

} // namespace Cindral::Dungeon::UI
