#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/MaterialProperties.h"
#include "platform/render/RenderPiece.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brasswick::Engine {

class Camera;
class Material;

// Base of everything the frame pipeline draws. Holds the shared materials (one per sub-mesh),
// the renderer's own instances once asked for, a property block that overrides material
// values for this renderer only, and whether any camera saw it last frame.
// Content field common to all: "material" (a name, or "materials": [names]).
class Renderer : public Component {
public:
    using VisibilityListener = std::function<void(bool visible)>;

    using MaterialList = std::vector<std::shared_ptr<Material>>;
    const MaterialList& SharedMaterials() const { return materials ? *materials : NoMaterials(); }
    void SetSharedMaterials(MaterialList value);
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // The renderer's own copies: the first call replaces every shared material with a copy
    // only this renderer uses (later changes to the shared ones no longer reach it).
    const std::vector<std::shared_ptr<Material>>& Materials();
    std::shared_ptr<Material> GetMaterial();
    void SetMaterials(std::vector<std::shared_ptr<Material>> value) { SetSharedMaterials(std::move(value)); }

    void SetPropertyBlock(const MaterialProperties& block) { propertyBlock = block; }
    void GetPropertyBlock(MaterialProperties& out) const { out = propertyBlock; }
    const MaterialProperties& PropertyBlock() const { return propertyBlock; }

    // World-space box around what it draws.
    virtual Bounds WorldBounds() const = 0;
    // Some camera's frustum and mask took it in last frame.
    bool IsVisible() const { return visible; }
    // Called with true when it becomes visible to some camera and false when no camera sees
    // it any more (after the frame that changed it is built).
    int AddVisibilityListener(VisibilityListener listener);
    void RemoveVisibilityListener(int id);

    // What to draw this frame for `camera`.
    virtual void CollectPieces(const Camera& camera, std::vector<RenderPiece>& out) = 0;
    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& ActiveRenderers() { return activeRenderers; }
    void SetVisible(bool value);

    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    const Material* MaterialFor(int subMesh) const;
    // Takes the other renderer's shared materials as they stand: the list itself is shared
    // until either side changes it (templates lay thousands of copies of one renderer).
    void ShareMaterialsOf(const Renderer& other);

private:
    static const MaterialList& NoMaterials();
    // Null while there are none. Never changed in place: a change makes a new list, so
    // renderers sharing the old one keep it.
    std::shared_ptr<const MaterialList> materials;
    bool instanced = false;
    MaterialProperties propertyBlock;
    bool visible = false;
    std::vector<std::pair<int, VisibilityListener>> listeners;
    int nextListener = 1;

    static inline std::vector<Renderer*> activeRenderers;
};

} // namespace Brasswick::Engine
