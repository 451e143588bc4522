#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Brasswick::Engine {

class Canvas;
class Material;
class RectTransform;
class UIMesh;

// Base of what a canvas draws: a colour (its alpha multiplied by the canvas groups above),
// a material name (recorded; the SDL2 painter draws UI unlit), and whether it is a target for
// the pointer's ray casts. Drawn and cast in hierarchy order within its canvas.
class Graphic : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    const std::string& MaterialName() const { return material; }
    void SetMaterialName(std::string value) { material = std::move(value); }
    // The graphic's own material values (a shader's floats and colours, such as a reveal
    // amount), made on first use under the material name. Recorded: the UI painter is unlit.
    Material& GetMaterial();
    const Material& GetMaterial() const;
    // Puts another material in its place (a copy, so effects on it stay on this graphic);
    // null goes back to making one on first use.
    void SetMaterial(std::shared_ptr<Material> value) { materialInstance = std::move(value); }

    // A factor on the colour that selectables set for their state (white by default).
    const Color& Tint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }

    RectTransform* Rect() const;
    // The nearest canvas up the hierarchy (null outside any).
    Canvas* GetCanvas() const;

    // Its triangles in local space, with `alpha` the canvas groups' factor.
    virtual void PopulateMesh(UIMesh& mesh, float alpha) const = 0;
    // What drawing records for it: a sprite or texture name, a text.
    virtual std::string RecordedPicture() const { return {}; }
    virtual std::string RecordedText() const { return {}; }
    virtual const char* Kind() const = 0;

    void LoadFields(const FieldReader& fields) override;

protected:
    void Awake() override;
    // Enabling changes the frame's graphic order and what a layout reads of its object.
    void OnEnable() override;
    void OnDisable() override;
    // Its preferred size may have changed: asks for its object's layout.
    void MarkLayoutDirty() const;

    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    std::string material;
    mutable std::shared_ptr<Material> materialInstance;
    bool raycastTarget = true;
};

} // namespace Brasswick::Engine
