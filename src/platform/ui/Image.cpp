/*
 * Turns a sprite, a colour and the fill settings into quads or triangles for the UI mesh.
 * PopulateMesh first works out the sprite's texture coordinates and the box to cover, shrinking
 * the box when the aspect is preserved, and then cuts that box by the fill. Partial fills take
 * their coordinates from the position inside the box, so a fill uncovers the picture instead of
 * squeezing it. Layout is marked dirty only when the sprite changes, because fill and colour have
 * no part in the preferred size.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIMesh.h"
#include "platform/ui/UISpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brasswick::Engine {

void Image::SetSprite(std::shared_ptr<Sprite> value, std::string name)
{
    // Compared before the move below empties value; a new name for the same sprite needs no new
    // layout.
    const bool resized = sprite != value;
    sprite = std::move(value);
    spriteName = std::move(name);
    // The sprite is the image's preferred size.
    if (resized) MarkLayoutDirty();
}

void Image::SetSpriteByName(const std::string& name) { SetSprite(UISpriteAtlas::Find(name), name); }

// std::clamp would let NaN through, so non-finite values are caught first; even positive infinity
// gives 0, not 1.
void Image::SetFillAmount(float value) { fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

float Image::PreferredSize(int axis) const
{
    if (!sprite) return 0.0f;
    return axis == 0 ? sprite->rect.z : sprite->rect.w;
}

void Image::SetNativeSize()
{
    if (!sprite || !Rect()) return;
    Rect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.z);
    Rect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.w);
}

void Image::PopulateMesh(UIMesh& mesh, float alpha) const
{
    const RectTransform* rect = Rect();
    if (!rect) return;
    UIRect box = rect->Rect();
    std::shared_ptr<const Texture> texture = sprite ? sprite->texture : nullptr;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (sprite && texture) {
        const glm::vec4 r = sprite->rect;
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // The rect holds x, y, width and height in pixels. A 32x16 sprite at (64, 0) in a 256x128
        // texture gives 0.25, 0, 0.375, 0.125: left, top, right, bottom.
        uv = {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
        if (preserveAspect && r.z > 0.0f && r.w > 0.0f && box.width > 0.0f && box.height > 0.0f) {
            const float aspect = r.z / r.w;
            // A square sprite in a 200x100 box is limited by the height, so the width becomes 100.
            // The 100 left over is split by the pivot: at 0.5 the box moves right by 50.
            if (box.width / box.height > aspect) {
                const float width = box.height * aspect;
                box.x += (box.width - width) * rect->Pivot().x;
                box.width = width;
            } else {
                const float height = box.width / aspect;
                box.y += (box.height - height) * rect->Pivot().y;
                box.height = height;
            }
        }
    }
    Color c = color;
    c.a *= alpha;
    const Color32 c32 = Color32::From(c);
    // A full fill gives the same quad whatever the method, so it skips the cutting below.
    if (type == Type::Simple || fillAmount >= 1.0f) {
        mesh.AddQuad(texture, box, uv, c32);
        return;
    }
    if (fillAmount <= 0.0f) return;
    // Maps a point in the box to texture coordinates. Box y rises while v falls, hence the start
    // from uv.w at the bottom. A box without width or height yields fraction 0 instead of dividing
    // by zero.
    const auto uvAt = [&](glm::vec2 p) {
        const float fx = box.width > 0.0f ? (p.x - box.x) / box.width : 0.0f;
        const float fy = box.height > 0.0f ? (p.y - box.y) / box.height : 0.0f;
        return glm::vec2(uv.x + (uv.z - uv.x) * fx, uv.w + (uv.y - uv.w) * fy);
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        UIRect part = box;
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        if (horizontal) {
            part.width = box.width * fillAmount;
            // A quarter fill of a 200 wide box is 50 wide and, from origin 1, starts 150 to the
            // right of the box's left edge.
            if (fillOrigin == 1) part.x = box.x + box.width - part.width;
        } else {
            part.height = box.height * fillAmount;
            if (fillOrigin == 1) part.y = box.y + box.height - part.height;
        }
        const glm::vec2 lo = uvAt(part.Min()), hi = uvAt(part.Max());
        // lo holds the left and bottom coordinates, hi the right and top, so they are reordered to
        // left, top, right, bottom.
        mesh.AddQuad(texture, part, {lo.x, hi.y, hi.x, lo.y}, c32);
        return;
    }
    // Radial: a fan from the centre out to the rectangle's edge.
    const glm::vec2 centre = box.Center();
    const glm::vec2 half = box.Size() * 0.5f;
    // Degrees counter-clockwise from the right, for bottom, right, top and left. The mask in
    // SetFillOrigin keeps the index within the four entries.
    static constexpr float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kOriginAngles[fillOrigin] * std::numbers::pi_v<float> / 180.0f;
    const float sweep = fillAmount * 2.0f * std::numbers::pi_v<float> * (fillClockwise ? -1.0f : 1.0f);
    // A full turn takes 64 triangles and a quarter 16; the smallest fill still gets one.
    const int segments = std::max(1, static_cast<int>(std::ceil(fillAmount * 64.0f)));
    const auto edge = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    const UIMesh::Vertex middle{centre, uvAt(centre), c32};
    glm::vec2 previous = edge(start);
    for (int i = 1; i <= segments; ++i) {
        // Each angle is computed from the start rather than added up, so rounding errors don't
        // build up towards the end of the sweep.
        const glm::vec2 next = edge(start + sweep * static_cast<float>(i) / static_cast<float>(segments));
        mesh.AddTriangle(texture, middle, {previous, uvAt(previous), c32}, {next, uvAt(next), c32});
        previous = next;
    }
}

void Image::LoadFields(const FieldReader& fields)
{
    Graphic::LoadFields(fields);
    if (fields.Has("sprite")) SetSpriteByName(fields.GetString("sprite", ""));
    type = static_cast<Type>(UIFields::Enum(fields, "type", {"Simple", "Filled"}, static_cast<int>(type)));
    fillMethod = static_cast<FillMethod>(
        UIFields::Enum(fields, "fillMethod", {"Horizontal", "Vertical", "Radial360"}, static_cast<int>(fillMethod)));
    // Going through the setters keeps loaded values clamped and the origin within its four
    // choices.
    SetFillAmount(fields.GetFloat("fillAmount", fillAmount));
    SetFillOrigin(fields.GetInt("fillOrigin", fillOrigin));
    fillClockwise = fields.GetBool("fillClockwise", fillClockwise);
    preserveAspect = fields.GetBool("preserveAspect", preserveAspect);
}

} // namespace Brasswick::Engine
