/*
 * Turns a decal into one flat piece of geometry per camera, either a full quad or a sector of a
 * disc. Enabling takes one of a fixed number of slots shared by all decals. Overrides reach the
 * drawn material through the property block, while the projection's own values are written into
 * its shared materials when a decal collects its piece and finds the projection marked.
 */
#include "platform/render/Decal.h"

#include "platform/core/Log.h"
#include "platform/render/DecalProjection.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void Decal::SetColor(int slot, const Color& value)
{
    if (slot != 0) {
        Log::Warning("Decal: only colour slot 0 is drawn; slot " + std::to_string(slot) + " ignored");
        return;
    }
    color = value;
}

void Decal::OnEnable()
{
    // The 501st decal returns before Renderer::OnEnable and stays uncounted. A slot freed later
    // does not bring it in; it has to be enabled again.
    if (liveCount >= kMaxInstances) {
        if (!warned) Log::Warning("Decal: more than 500 decals; the extra ones are not drawn");
        warned = true;
        return;
    }
    ++liveCount;
    counted = true;
    Renderer::OnEnable();
    if (projection) UpdateProperties();
}

void Decal::UpdateProperties()
{
    // The projection may remake the list, so the block is built only afterwards.
    if (projection) projection->UpdateProperties(properties);
    RefreshProperties();
}

void Decal::RefreshProperties()
{
    // Built from empty each time, so it holds just the entries enabled now.
    MaterialProperties block;
    for (const DecalProperty& p : properties) {
        if (!p.enabled || p.id.empty()) continue;
        switch (p.kind) {
        case DecalProperty::Kind::Color: block.Set(p.id, p.color); break;
        case DecalProperty::Kind::HdrColor:
            // Intensity scales red, green and blue but not alpha: (1, 0.5, 0, 1) at intensity 2 is
            // written as (2, 1, 0, 1).
            block.Set(p.id, Color{p.color.r * p.value, p.color.g * p.value, p.color.b * p.value, p.color.a});
            break;
        case DecalProperty::Kind::Float: block.Set(p.id, p.value); break;
        case DecalProperty::Kind::Vector: block.Set(p.id, p.vector); break;
        }
    }
    SetPropertyBlock(block);
}

void Decal::OnDisable()
{
    // A decal that got no slot must not give one back, or `liveCount` would fall below the number
    // really enabled.
    if (!counted) return;
    --liveCount;
    counted = false;
    Renderer::OnDisable();
}

Bounds Decal::WorldBounds() const
{
    // Covers the whole unit box, half a unit each way from its centre, although only a thin
    // section of it is drawn.
    return Bounds{glm::vec3(0.0f), glm::vec3(0.5f)}.Transformed(GetTransform()->LocalToWorldMatrix());
}

void Decal::CollectPieces(const Camera&, std::vector<RenderPiece>& out)
{
    // Lifted a little so the ground under it does not hide it at equal depth.
    const Color32 tint = Color32::From(color);
    quad.Clear();
    // The entry's presence selects the sector shape; its `enabled` flag only selects which angle
    // is used.
    if (const DecalProperty* cone = ConeAngleProperty()) {
        AddSector(cone->enabled ? cone->value : coneAngle, tint);
        if (quad.Empty()) return;
    } else {
        quad.Add({-0.5f, 0.01f, -0.5f}, {-0.5f, 0.01f, 0.5f}, {0.5f, 0.01f, 0.5f}, {0.5f, 0.01f, -0.5f}, tint, tint);
    }
    const Material* material = MaterialFor(0);
    if (projection) {
        // The projection is shared, so the first decal collected after a change refreshes the
        // materials for all of them. The mark is cleared last because making a material can enable
        // the projection, which marks it again.
        if (projection->IsMarked()) {
            projection->UpdateMaterials();
            projection->ClearMark();
        }
        const auto& forward = projection->ForwardMaterials();
        if (forward.empty() || !forward[0]) return;
        material = forward[0].get();
    }
    RenderPiece piece = quad.Piece(DrawList::Kind::Decal, material, "Decal");
    piece.localToWorld = GetTransform()->LocalToWorldMatrix();
    out.push_back(std::move(piece));
}

const DecalProperty* Decal::ConeAngleProperty() const
{
    for (const DecalProperty& p : properties) {
        if (p.name == "ConeAngle" && p.kind == DecalProperty::Kind::Float) return &p;
    }
    return nullptr;
}

void Decal::AddSector(float angle, Color32 tint)
{
    // A fan of thin slices from the centre to the edge of the unit disc (radius 0.5), centred
    // on local +X, each slice a quad folded onto the centre; wound as the plain quad is.
    const float degrees = std::clamp(angle, 0.0f, 360.0f);
    if (degrees <= 0.0f) return;
    // Rounded up so that no slice is wider than 5 degrees: 90 gives 18 slices of 5, and 92 gives
    // 19 of about 4.84.
    const int slices = std::max(1, static_cast<int>(std::ceil(degrees / kSectorSliceDegrees)));
    const float step = glm::radians(degrees) / static_cast<float>(slices);
    const glm::vec3 centre{0.0f, 0.01f, 0.0f};
    const auto edge = [](float radians) { return glm::vec3(0.5f * std::cos(radians), 0.01f, 0.5f * std::sin(radians)); };
    // Starts at half the angle and steps down, so 90 degrees runs from +45 to -45 around +X.
    // Stepping upwards would reverse the winding.
    float from = glm::radians(degrees) * 0.5f;
    for (int i = 0; i < slices; ++i, from -= step) quad.Add(centre, edge(from), edge(from - step), centre, tint, tint);
}

void Decal::LoadFields(const FieldReader& fields)
{
    Renderer::LoadFields(fields);
    color = RenderFields::ReadColor(fields, "color", color);
    coneAngle = fields.GetFloat("coneAngle", coneAngle);
    projectionType = fields.GetString("projection", projectionType);
    // Looked up only when the content names a projection; otherwise the current one stays. An
    // unknown name gives null, and the decal then draws in its own material.
    if (fields.Has("projection")) projection = DecalProjection::Shared(projectionType);
}

} // namespace Brasswick::Engine
