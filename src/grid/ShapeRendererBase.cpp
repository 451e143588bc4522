/*
 * Keeps a mesh in step with one followed shape. Awake finds the mesh filter and the drawer,
 * Subscribe hands RenderShape to the shape as its listener, and each geometry pushed after that
 * replaces the mesh contents. The unsubscriber is the handle that ends the current subscription,
 * and the released flag stops writes once OnDestroy has run.
 */
#include "grid/ShapeRendererBase.h"

#include "grid/Shape.h"
#include "grid/ShapeGeometry.h"
#include "platform/core/Application.h"
#include "platform/core/IDisposable.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderFields.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Cindral::Shapes {

ShapeRendererBase::~ShapeRendererBase()
{
    // The listener was made from a plain pointer to this renderer, and a shape held elsewhere can
    // live longer.
    Unsubscribe();
}

void ShapeRendererBase::Awake()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    meshFilter = object->GetComponent<Brasswick::Engine::MeshFilter>();
    meshRenderer = object->GetComponent<Brasswick::Engine::MeshRenderer>();
    // A mesh of the renderer's own from the start: empty until a shape is shown.
    if (Brasswick::Engine::MeshFilter* filter = meshFilter.Get()) filter->GetMesh()->MarkDynamic();
    // Needs the filter found above: without one RenderShape returns early and the shape's first
    // geometry would be lost.
    if (autoCreateShape) AutoCreateShape();
    // Comes before the tint, so the colour goes onto a copy of this material and not of the one it
    // replaces.
    if (material && meshRenderer) meshRenderer->SetSharedMaterial(material);
    // The drawer's own copy, so the tint stays on this renderer.
    if (meshRenderer && meshRenderer->SharedMaterial()) meshRenderer->GetMaterial()->SetColor("_Color", color);
}

void ShapeRendererBase::OnDestroy()
{
    // The subscription lasts until the destructor or a replacement, so geometry can still arrive
    // after this point; RenderShape then drops it.
    released = true;
    if (Brasswick::Engine::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(nullptr);
}

void ShapeRendererBase::Subscribe(Shape& shape)
{
    Unsubscribe();
    shape.AddListener(Shape::Listener(this, &ShapeRendererBase::RenderShape), unsubscriber);
}

void ShapeRendererBase::RefuseShape(std::string_view givenKind, std::string_view ownKind)
{
    Brasswick::Engine::Log::Warning("ShapeRenderer: shape data of kind " + std::string(givenKind) + " given to a renderer of kind " +
                                    std::string(ownKind) + "; it shows nothing");
    Unsubscribe();
    if (Brasswick::Engine::MeshFilter* filter = meshFilter.Get(); filter && !released) filter->GetMesh()->Clear();
}

void ShapeRendererBase::Unsubscribe()
{
    // Nothing is held before the first Subscribe or after an earlier Unsubscribe, so repeated
    // calls do nothing.
    if (!unsubscriber) return;
    unsubscriber->Dispose();
    unsubscriber.reset();
}

void ShapeRendererBase::RenderShape(const ShapeGeometry& geometry)
{
    Brasswick::Engine::MeshFilter* filter = meshFilter.Get();
    if (!filter || released) return;
    const std::shared_ptr<Brasswick::Engine::Mesh> mesh = filter->GetMesh();
    mesh->MarkDynamic();
    // Old triangles must go before the vertices change, as a smaller shape would leave indices
    // past the end of its vertex list.
    mesh->Clear();
    mesh->SetVertices(geometry.vertices);
    mesh->SetTriangles(std::vector<std::uint32_t>(geometry.triangles.begin(), geometry.triangles.end()), 0);
    mesh->SetUv(0, geometry.uvs);
    mesh->SetUv(1, geometry.uvs2);
    // Normals depend on both the new vertices and the new triangles, so this follows them.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
}

void ShapeRendererBase::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    autoCreateShape = fields.GetBool("autoCreateShape", autoCreateShape);
    color = Brasswick::Engine::RenderFields::ReadColor(fields, "color", color);
    // Without the field, or without a current application, the material already set stays.
    if (fields.Has("material")) {
        if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
            material = app->Render().Content().LoadMaterial(fields.GetString("material", ""));
        }
    }
}

} // namespace Cindral::Shapes
