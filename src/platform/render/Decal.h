#pragma once

#include "platform/render/DecalProperty.h"
#include "platform/render/QuadBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/util/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class DecalProjection;

// A projected decal: the object's box (unit cube through its transform) projected on the
// ground, drawn flat as the box's horizontal middle section, in the material with `color`
// (slot 0) over the material's colour. Cone angle and projection type are recorded.
// At most kMaxInstances decals draw at once; the rest are skipped with one warning.
// With a projection type (DecalProjection) the decal draws in the projection's material with
// its enabled overrides (`properties`) in its property block; without the projection's
// material (a missing shader) it draws nothing.
// A decal whose overrides hold a "ConeAngle" draws the sector of that angle (the enabled
// override's, else `coneAngle`) of the section's inscribed disc, centred on local +X, instead.
// Content fields: color, coneAngle, projection (a type name; a registered one is shared).
class Decal : public Renderer {
public:
    static constexpr int kMaxInstances = 500;

    Color color{1, 1, 1, 1};
    float coneAngle = 90.0f;
    std::string projectionType = "Unlit";

    std::shared_ptr<DecalProjection> projection;
    std::vector<DecalProperty> properties;

    void SetColor(int slot, const Color& value);
    // The projection remakes the override list with its values, then RefreshProperties.
    void UpdateProperties();
    // Puts the enabled overrides into the property block the drawn material reads.
    void RefreshProperties();
    // Takes the current values into the drawn material now rather than at the frame's end.
    void ApplyNow() { ++applied; }
    int AppliedCount() const { return applied; }

    Bounds WorldBounds() const override;
    void CollectPieces(const Camera& camera, std::vector<RenderPiece>& out) override;
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kSectorSliceDegrees = 5.0f;

    const DecalProperty* ConeAngleProperty() const;
    void AddSector(float angle, Color32 tint);

    QuadBuffer quad;
    int applied = 0;
    bool counted = false;

    static inline int liveCount = 0;
    static inline bool warned = false;
};

} // namespace Brasswick::Engine
