#pragma once

namespace Brasswick::Engine {
class GameObject;
class MeshFilter;
class MeshRenderer;
} // namespace Brasswick::Engine

namespace Cindral::Shapes {

class IShape;

// What the world HUD needs of an area shape's renderer: its mesh holder and drawer (shown and
// hidden by enabling the drawer), its scene object, and building its shape from data.
class IShapeRenderer {
public:
    virtual ~IShapeRenderer() = default;
    virtual Brasswick::Engine::MeshFilter* GetMeshFilter() const = 0;
    virtual Brasswick::Engine::MeshRenderer* GetMeshRenderer() const = 0;
    virtual Brasswick::Engine::GameObject* GetGameObject() const = 0;
    virtual void CreateShape(const IShape& data) = 0;
};

} // namespace Cindral::Shapes
