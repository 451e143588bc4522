#pragma once

#include "grid/IShapeRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"

#include <memory>
#include <string_view>

namespace Brasswick::Engine {
class IDisposable;
class Material;
} // namespace Brasswick::Engine

namespace Cindral::Shapes {

class Shape;
struct ShapeGeometry;

// What every shape renderer does whatever its kind: finds the mesh holder and drawer of its
// object, tints the drawer's material, follows one shape at a time and rewrites the mesh from
// each geometry the shape pushes. ShapeRenderer adds the kind.
// Content fields: "autoCreateShape" (bool), "material" (a material name), "color" (RGBA).
class ShapeRendererBase : public Brasswick::Engine::Component, public IShapeRenderer {
public:
    ~ShapeRendererBase() override;

    Brasswick::Engine::MeshFilter* GetMeshFilter() const override { return meshFilter.Get(); }
    Brasswick::Engine::MeshRenderer* GetMeshRenderer() const override { return meshRenderer.Get(); }
    Brasswick::Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }

    // Clears the mesh and writes the geometry's vertices, triangles and both coordinate sets,
    // then recomputes normals and bounds. Colours are not passed on.
    void RenderShape(const ShapeGeometry& geometry);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Build the shape from the renderer's own values when created.
    bool autoCreateShape = false;
    // Replaces the drawer's material when set.
    std::shared_ptr<Brasswick::Engine::Material> material;
    Brasswick::Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    ShapeRendererBase() = default;

    virtual void AutoCreateShape() = 0;
    // Drops the current subscription, then subscribes RenderShape to the shape (which renders
    // its current geometry at once).
    void Subscribe(Shape& shape);
    // For data of another kind than the renderer's: says so, drops the subscription and
    // empties the mesh.
    void RefuseShape(std::string_view givenKind, std::string_view ownKind);

    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshFilter> meshFilter;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshRenderer> meshRenderer;
    std::unique_ptr<Brasswick::Engine::IDisposable> unsubscriber;
    // OnDestroy has run: the mesh is gone and no geometry is written any more.
    bool released = false;
};

} // namespace Cindral::Shapes
