#include "platform/render/Decal.h"

#include "platform/core/Log.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Engine {

namespace {

const std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

} // namespace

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
    if (liveCount >= kMaxInstances) {
        if (!warned) Log::Warning("Decal: more than 500 decals; the extra ones are not drawn");
        warned = true;
        return;
    }
    ++liveCount;
    counted = true;
    Renderer::OnEnable();
}

void Decal::OnDisable()
{
    if (!counted) return;
    --liveCount;
    counted = false;
    Renderer::OnDisable();
}

Bounds Decal::WorldBounds() const
{
    return Bounds{glm::vec3(0.0f), glm::vec3(0.5f)}.Transformed(GetTransform()->LocalToWorldMatrix());
}

void Decal::CollectPieces(const Camera&, std::vector<RenderPiece>& out)
{
    // Lifted a little so the ground under it does not hide it at equal depth.
    quad = {{-0.5f, 0.01f, -0.5f}, {-0.5f, 0.01f, 0.5f}, {0.5f, 0.01f, 0.5f}, {0.5f, 0.01f, -0.5f}};
    const Color32 tint = Color32::From(color);
    tints = {tint, tint, tint, tint};
    RenderPiece piece;
    piece.kind = DrawList::Kind::Decal;
    piece.vertices = quad;
    piece.colors = tints;
    piece.indices = kQuadIndices;
    piece.localToWorld = GetTransform()->LocalToWorldMatrix();
    piece.material = MaterialFor(0);
    piece.meshName = "Decal";
    piece.twoSided = true;
    out.push_back(std::move(piece));
}

void Decal::LoadFields(const FieldReader& fields)
{
    Renderer::LoadFields(fields);
    color = RenderFields::ReadColor(fields, "color", color);
    coneAngle = fields.GetFloat("coneAngle", coneAngle);
    projectionType = fields.GetString("projection", projectionType);
}

} // namespace Brasswick::Engine
