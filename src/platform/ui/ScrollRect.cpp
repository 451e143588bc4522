/*
 * Moves a content rectangle inside a viewport by changing its anchored position. Drags, the wheel
 * and ScrollIntoView go through MoveContent, which drops disabled axes and clamps; scrollbars and
 * the normalized setters go through SetNormalizedPosition, which limits the fraction instead. Both
 * then refresh the scrollbars and raise onValueChanged with the vertical position. Start resolves
 * loaded paths to references, and OnDestroy detaches the scrollbar listeners.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/scene/ChildPath.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

// The content's box in the viewport's local space (content is the viewport's child).
UIRect ContentBox(const RectTransform& content)
{
    const UIRect r = content.Rect();
    const glm::vec3 p = content.GetTransform()->LocalPosition();
    // Only the position is added, so the box holds for content with scale 1 and no rotation.
    return {r.x + p.x, r.y + p.y, r.width, r.height};
}

} // namespace

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* v = viewport.Get()) return v;
    return GetGameObject()->GetComponent<RectTransform>();
}

float ScrollRect::Scale() const
{
    const Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>(true);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Callers divide by this, so zero, negative and NaN factors become 1.
    return scale > 0.0f ? scale : 1.0f;
}

glm::vec2 ScrollRect::NormalizedPosition() const
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return glm::vec2(0.0f);
    const UIRect box = ContentBox(*c), view = v->Rect();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = box.Size()[axis] - view.Size()[axis];
        // 0 lines up the lower or left edges, 1 the upper or right ones. With a view from -50 to
        // 50 and content from -250 to 50, range is 200 and the result is (-50 + 250) / 200 = 1.
        // Content that fits gives 0.
        out[axis] = range > 0.0f ? (view.Min()[axis] - box.Min()[axis]) / range : 0.0f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value)
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v || !std::isfinite(value.x) || !std::isfinite(value.y)) return;
    const UIRect box = ContentBox(*c), view = v->Rect();
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = box.Size()[axis] - view.Size()[axis];
        if (range <= 0.0f) continue;
        // The inverse of NormalizedPosition: in a view from -50 to 50 with range 200, a value of
        // 0.25 wants the content's minimum at -50 - 50 = -100.
        const float wantedMin = view.Min()[axis] - std::clamp(value[axis], 0.0f, 1.0f) * range;
        offset[axis] = wantedMin - box.Min()[axis];
    }
    // SetAnchoredPosition writes the local position at once, so the two calls below already
    // measure the moved content.
    c->SetAnchoredPosition(c->AnchoredPosition() + offset);
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition().y);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }

void ScrollRect::MoveContent(glm::vec2 offset)
{
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) offset.x = 0.0f;
    if (!vertical) offset.y = 0.0f;
    if (offset == glm::vec2(0.0f)) return;
    c->SetAnchoredPosition(c->AnchoredPosition() + offset);
    // Clamped before the scrollbars and listeners read the position, so they see only the final
    // place.
    Clamp();
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition().y);
}

void ScrollRect::ScrollIntoView(const RectTransform& target)
{
    RectTransform* v = Viewport();
    if (!content || !v) return;
    // Both boxes in canvas space (no camera): the offset is then the content's own move.
    const UIRect item = target.ScreenRect(nullptr), view = v->ScreenRect(nullptr);
    glm::vec2 offset(0.0f);
    // x: the left edge wins; y: the top edge wins.
    if (item.width > view.width || item.Min().x < view.Min().x) {
        offset.x = view.Min().x - item.Min().x;
    } else if (item.Max().x > view.Max().x) {
        offset.x = view.Max().x - item.Max().x;
    }
    // The height test comes first so that an item taller than the view is aligned by its top. For
    // a view from 0 to 100 and an item from 120 to 150, the offset is -50 and the item ends at 70
    // to 100.
    if (item.height > view.height || item.Max().y > view.Max().y) {
        offset.y = view.Max().y - item.Max().y;
    } else if (item.Min().y < view.Min().y) {
        offset.y = view.Min().y - item.Min().y;
    }
    // Converts screen pixels to canvas units: -50 pixels at scale 2 move the content by -25.
    MoveContent(offset / Scale());
}

void ScrollRect::Clamp()
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return;
    const UIRect box = ContentBox(*c), view = v->Rect();
    glm::vec2 fix(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = box.Min()[axis], hi = box.Max()[axis];
        // Content longer than the view can leave a gap at one end only, so one correction per axis
        // is enough. Content from 20 to 320 in a view from 0 to 100 moves by -20.
        if (box.Size()[axis] <= view.Size()[axis]) {
            // Smaller than the viewport: keep it at the top (y) or left (x).
            fix[axis] = axis == 1 ? view.Max().y - hi : view.Min().x - lo;
        } else if (lo > view.Min()[axis]) {
            fix[axis] = view.Min()[axis] - lo;
        } else if (hi < view.Max()[axis]) {
            fix[axis] = view.Max()[axis] - hi;
        }
    }
    if (fix != glm::vec2(0.0f)) c->SetAnchoredPosition(c->AnchoredPosition() + fix);
}

void ScrollRect::SetScrollbar(int axis, Scrollbar* value)
{
    // Detached first, so a replaced scrollbar no longer moves this view.
    if (Scrollbar* old = scrollbars[axis].Get()) old->OnValueChanged().RemoveListener(scrollbarListeners[axis]);
    scrollbars[axis] = value;
    scrollbarListeners[axis] = 0;
    if (!value) return;
    // This does not loop: SetNormalizedPosition updates the bars through SetValueWithoutNotify.
    scrollbarListeners[axis] = value->OnValueChanged().AddListener([this, axis](float v) {
        glm::vec2 position = NormalizedPosition();
        position[axis] = v;
        SetNormalizedPosition(position);
    });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars()
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return;
    const glm::vec2 position = NormalizedPosition();
    const UIRect box = ContentBox(*c), view = v->Rect();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = scrollbars[axis].Get();
        if (!bar) continue;
        const float length = box.Size()[axis];
        // The visible fraction: a view of 100 over content of 300 gives a third.
        bar->SetSize(length > 0.0f ? view.Size()[axis] / length : 1.0f);
        bar->SetValueWithoutNotify(position[axis]);
    }
}

void ScrollRect::OnDestroy()
{
    // The scrollbars may outlive this view: their listeners must not call into it.
    for (int axis = 0; axis < 2; ++axis) SetScrollbar(axis, nullptr);
}

void ScrollRect::StopMovement()
{
    // With the drag flag dropped, OnDrag ignores the rest of this gesture; a new OnBeginDrag is
    // needed to move again.
    if (dragging) stopped = true;
    dragging = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    dragging = true;
    stopped = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!dragging || stopped || eventData.button != PointerEventData::InputButton::Left) return;
    MoveContent(eventData.delta / Scale());
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    dragging = false;
    stopped = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled()) return;
    // A copy, so swapping the axes leaves the event as it was. With sensitivity 20, a wheel delta
    // of (0, 1) moves the content by (0, -20).
    glm::vec2 delta = eventData.scrollDelta;
    // A vertical-only view takes a sideways wheel as vertical, and the other way round.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta = {0.0f, delta.x};
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta = {delta.y, 0.0f};
    // Wheel up shows what is above: the content moves down.
    MoveContent({-delta.x * sensitivity, -delta.y * sensitivity});
}

void ScrollRect::Start()
{
    // A reference that is already set wins over the loaded path.
    if (!content && !contentPath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(contentPath)) content = found->GetComponent<RectTransform>();
    }
    if (!viewport && !viewportPath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(viewportPath)) viewport = found->GetComponent<RectTransform>();
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (scrollbars[axis] || scrollbarPaths[axis].empty()) continue;
        if (GameObject* found = GetGameObject()->FindChild(scrollbarPaths[axis])) {
            SetScrollbar(axis, found->GetComponent<Scrollbar>());
        }
    }
    // Also covers scrollbars attached before the content was known, when UpdateScrollbars returned
    // early.
    UpdateScrollbars();
}

void ScrollRect::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<RectTransform>(fields, owner, "content", contentPath, "RectTransform");
    ChildPath::Check<RectTransform>(fields, owner, "viewport", viewportPath, "RectTransform");
    // Index 0 is horizontal and 1 vertical, matching the x and y components that the axis loops
    // use.
    ChildPath::Check<Scrollbar>(fields, owner, "horizontalScrollbar", scrollbarPaths[0], "Scrollbar");
    ChildPath::Check<Scrollbar>(fields, owner, "verticalScrollbar", scrollbarPaths[1], "Scrollbar");
}

void ScrollRect::LoadFields(const FieldReader& fields)
{
    // Only the paths are kept here; Start looks them up.
    contentPath = fields.GetString("content", contentPath);
    viewportPath = fields.GetString("viewport", viewportPath);
    scrollbarPaths[0] = fields.GetString("horizontalScrollbar", scrollbarPaths[0]);
    scrollbarPaths[1] = fields.GetString("verticalScrollbar", scrollbarPaths[1]);
    horizontal = fields.GetBool("horizontal", horizontal);
    vertical = fields.GetBool("vertical", vertical);
    sensitivity = fields.GetFloat("scrollSensitivity", sensitivity);
    onValueChanged.Persistent().Load(fields, "onValueChanged");
}

} // namespace Brasswick::Engine
