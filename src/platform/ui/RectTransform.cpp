/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
 * and maps screen points onto its plane. Setters pass through Assign, which filters and stores the
 * value and asks for layout on a real change, then Changed, which writes the Transform at once.
 * Sync repeats that write in the layout pass and reports size changes to listeners. Rect and
 * AnchorReference compute from the fields on each call, walking up through ParentRect, so a size
 * read right after a setter is current.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HierarchyChanges.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIGraphicOrder.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }
glm::vec2 Finite(glm::vec2 value) { return {Finite(value.x), Finite(value.y)}; }

// The scene reports re-parenting and sibling moves here, for every UI object.
[[maybe_unused]] const bool listening = (HierarchyChanges::SetListener(&RectTransform::ObjectMoved), true);

} // namespace

void RectTransform::SetAnchorMin(glm::vec2 value) { Assign(anchorMin, value); Changed(); }
void RectTransform::SetAnchorMax(glm::vec2 value) { Assign(anchorMax, value); Changed(); }
void RectTransform::SetPivot(glm::vec2 value) { Assign(pivot, value); Changed(); }
void RectTransform::SetAnchoredPosition(glm::vec2 value) { Assign(anchoredPosition, value); Changed(); }
void RectTransform::SetSizeDelta(glm::vec2 value) { Assign(sizeDelta, value); Changed(); }

void RectTransform::Assign(glm::vec2& field, glm::vec2 value)
{
    // Filtered before the comparison, because NaN differs from itself and would count as a change
    // on each call.
    value = Finite(value);
    if (field == value) return;
    field = value;
    Invalidate();
}

void RectTransform::Invalidate()
{
    ++changeCount;
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnEnable()
{
    Invalidate();
    UIGraphicOrder::MarkDirty();
}

void RectTransform::OnDisable()
{
    Invalidate();
    UIGraphicOrder::MarkDirty();
}

void RectTransform::ObjectMoved(GameObject& object)
{
    auto* rect = object.GetComponent<RectTransform>();
    const GameObject* parent = object.Parent();
    // Objects outside the UI are ignored. A plain object under a UI parent affects the graphic
    // order only, as it has no rectangle to lay out.
    if (!rect && !(parent && parent->GetComponent<RectTransform>())) return;
    UIGraphicOrder::MarkDirty();
    if (rect) rect->Invalidate();
}

glm::vec3 RectTransform::AnchoredPosition3D() const
{
    return {anchoredPosition, GetTransform() ? GetTransform()->LocalPosition().z : 0.0f};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value)
{
    Assign(anchoredPosition, glm::vec2(value));
    if (Transform* t = GetTransform()) {
        glm::vec3 local = t->LocalPosition();
        // z has no field in this class: it lives in the Transform, and Changed keeps it when it
        // writes x and y.
        local.z = Finite(value.z);
        t->SetLocalPosition(local);
    }
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    glm::vec2 delta = sizeDelta;
    // Solves Rect's size formula for sizeDelta. With a parent 200 wide, anchors 0 and 1 and a
    // wanted size of 50, delta is 50 - 200 * 1 = -150, and Rect then gives 200 - 150 = 50.
    delta[i] = Finite(size) - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
    Assign(sizeDelta, delta);
    Changed();
}

RectTransform* RectTransform::ParentRect() const
{
    GameObject* object = GetGameObject();
    GameObject* parent = object ? object->Parent() : nullptr;
    if (!parent) return nullptr;
    // The cache is keyed by the parent object, so re-parenting misses it without an explicit
    // reset.
    if (parent == cachedParentObject) {
        if (RectTransform* cached = cachedParent.Get()) return cached;
    }
    RectTransform* found = parent->GetComponent<RectTransform>();
    // A failed lookup is not cached, so a RectTransform added to the parent later is still found.
    if (found) {
        cachedParentObject = parent;
        cachedParent = found;
    }
    return found;
}

glm::vec2 RectTransform::ParentSize() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->RectSize() : glm::vec2(0.0f);
}

UIRect RectTransform::Rect() const
{
    // A parent 200 wide, anchors 0 and 1 and sizeDelta -20 give 180; pivot 0.5 then puts the left
    // edge at -90. A sizeDelta of -250 would give -50, which becomes 0.
    glm::vec2 size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
    size = glm::max(Finite(size), glm::vec2(0.0f));
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const UIRect box = parent->Rect();
    // The pivot picks a point between the anchors. For a parent spanning -100 to 100, anchors 0.2
    // and 0.6 with pivot 0.5 give 0.4, so the reference is -100 + 200 * 0.4 = -20.
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return box.Min() + box.Size() * anchor;
}

bool RectTransform::Sync()
{
    Transform* t = GetTransform();
    if (!t) return false;
    // A canvas root is placed by its canvas, not by a parent rectangle.
    if (ParentRect()) {
        const glm::vec2 wanted = Finite(AnchorReference() + anchoredPosition);
        const glm::vec3 local = t->LocalPosition();
        if (local.x != wanted.x || local.y != wanted.y) t->SetLocalPosition({wanted, local.z});
    }
    const glm::vec2 size = RectSize();
    if (size != lastSize) {
        // lastSize starts at -1 and real sizes are at least 0, so the first call counts as a
        // change but calls no listener.
        const bool first = lastSize.x < 0.0f;
        // Stored before the listeners run, so a nested Sync at the same size does not fire them
        // again.
        lastSize = size;
        if (!first) {
            // A listener may remove itself; walk a copy.
            const auto listeners = sizeListeners;
            for (const Listener& listener : listeners) listener.call();
        }
        return true;
    }
    return false;
}

void RectTransform::Changed()
{
    // Does the position half of Sync only: size listeners wait for the layout pass, and children
    // are not repositioned here.
    if (GetTransform() && ParentRect()) {
        const glm::vec2 wanted = Finite(AnchorReference() + anchoredPosition);
        const glm::vec3 local = GetTransform()->LocalPosition();
        if (local.x != wanted.x || local.y != wanted.y) GetTransform()->SetLocalPosition({wanted, local.z});
    }
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const
{
    const UIRect r = Rect();
    const Transform* t = GetTransform();
    std::array<glm::vec3, 4> corners{glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
                                     glm::vec3(r.x + r.width, r.y + r.height, 0.0f),
                                     glm::vec3(r.x + r.width, r.y, 0.0f)};
    if (t) {
        for (glm::vec3& corner : corners) corner = t->TransformPoint(corner);
    }
    return corners;
}

UIRect RectTransform::ScreenRect() const
{
    const Canvas* canvas = GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    return ScreenRect(canvas ? canvas->EventCamera() : nullptr);
}

UIRect RectTransform::ScreenRect(const Camera* camera) const
{
    const auto corners = WorldCorners();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : corners) {
        glm::vec2 p(corner);
        if (camera) p = glm::vec2(camera->WorldToScreenPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UIRect::MinMax(Finite(lo), Finite(hi));
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays)
{
    GameObject* object = GetGameObject();
    if (!object) return;
    object->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
    // The size is not preserved in either case: anchors and sizeDelta stay, so a parent of another
    // size resizes a stretched rectangle.
    if (worldPositionStays) {
        // The scene kept the world pose; read the anchored position back from it.
        Assign(anchoredPosition, glm::vec2(GetTransform()->LocalPosition()) - AnchorReference());
    } else {
        Changed();
    }
}

int RectTransform::AddSizeChangedListener(std::function<void()> listener)
{
    sizeListeners.push_back({nextListener, std::move(listener)});
    return nextListener++;
}

void RectTransform::RemoveSizeChangedListener(int id)
{
    std::erase_if(sizeListeners, [id](const Listener& l) { return l.id == id; });
}

bool RectTransform::ScreenPointToWorldPoint(glm::vec2 screen, const Camera* camera, glm::vec3& world) const
{
    const Transform* t = GetTransform();
    if (!t) return false;
    const glm::vec3 origin = t->Position();
    const glm::vec3 normal = t->TransformDirection({0.0f, 0.0f, -1.0f});
    if (!camera) {
        // Overlay: screen pixels are world units; the plane is met straight along z.
        if (std::abs(normal.z) < 1e-6f) return false;
        // Solves dot(normal, p - origin) = 0 for p.z at the given x and y. A rectangle facing
        // straight along z has normal x and y of 0, so z is just origin.z.
        const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
        world = {screen, z};
        return true;
    }
    const Ray ray = camera->ScreenPointToRay({screen, 0.0f});
    const float denom = glm::dot(normal, ray.direction);
    if (std::abs(denom) < 1e-6f) return false;
    // For a ray from z -10 along +z and a plane at z 0 with normal z -1, this is -10 / -1 = 10. A
    // negative distance means the plane lies behind the ray.
    const float distance = glm::dot(origin - ray.origin, normal) / denom;
    if (!std::isfinite(distance) || distance < 0.0f) return false;
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, const Camera* camera, glm::vec2& local) const
{
    glm::vec3 world;
    if (!ScreenPointToWorldPoint(screen, camera, world)) return false;
    local = glm::vec2(GetTransform()->InverseTransformPoint(world));
    return true;
}

void RectTransform::LoadFields(const FieldReader& fields)
{
    // Written straight to the fields, without Assign, so that one Invalidate covers all five.
    anchorMin = UIFields::Vec2(fields, "anchorMin", anchorMin);
    anchorMax = UIFields::Vec2(fields, "anchorMax", anchorMax);
    pivot = UIFields::Vec2(fields, "pivot", pivot);
    anchoredPosition = UIFields::Vec2(fields, "anchoredPosition", anchoredPosition);
    sizeDelta = UIFields::Vec2(fields, "sizeDelta", sizeDelta);
    Invalidate();
    Changed();
}

} // namespace Brasswick::Engine
