/*
 * Turns the mesh of the object's filter into one draw piece per sub-mesh and works out its bounds
 * in world space. Both tasks ask DrawnMesh, which a subclass can override to supply another mesh.
 * The filter is looked up on each call, so a swapped mesh shows the next time pieces are
 * collected.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <typeinfo>

namespace Brasswick::Engine {

const Mesh* MeshRenderer::DrawnMesh() const
{
    const MeshFilter* filter = GetGameObject()->GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const
{
    const Mesh* mesh = DrawnMesh();
    const Bounds local = mesh ? mesh->GetBounds() : Bounds{};
    return local.Transformed(GetTransform()->LocalToWorldMatrix());
}

void MeshRenderer::CollectPieces(const Camera&, std::vector<RenderPiece>& out)
{
    const Mesh* mesh = DrawnMesh();
    if (!mesh) return;
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
        RenderPiece piece;
        piece.kind = DrawList::Kind::Mesh;
        // Every piece carries the whole vertex array, because a sub-mesh's indices count from the
        // mesh's first vertex.
        piece.vertices = mesh->Vertices();
        // Colours are handed on only when there is one per vertex.
        if (mesh->Colors32().size() == mesh->VertexCount()) piece.colors = mesh->Colors32();
        piece.indices = mesh->Triangles(sub);
        piece.localToWorld = GetTransform()->LocalToWorldMatrix();
        piece.material = MaterialFor(sub);
        piece.meshName = mesh->name;
        piece.geometryStamp = mesh->Stamp();
        piece.twoSided = twoSided;
        out.push_back(std::move(piece));
    }
}

void MeshRenderer::LoadFields(const FieldReader& fields)
{
    Renderer::LoadFields(fields);
    // Passing the present value as the default keeps it when the content has no such field.
    twoSided = fields.GetBool("twoSided", twoSided);
}

// Only this exact type: the skinned renderer reads more fields.
bool MeshRenderer::CopiesLoadedFields() const { return typeid(*this) == typeid(MeshRenderer); }

void MeshRenderer::CopyLoadedFields(const Component& loaded)
{
    const auto& from = static_cast<const MeshRenderer&>(loaded);
    ShareMaterialsOf(from);
    twoSided = from.twoSided;
}

} // namespace Brasswick::Engine
