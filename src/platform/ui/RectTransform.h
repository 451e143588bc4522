#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/UIRect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Brasswick::Engine {

class Camera;
class GameObject;

// The 2D placement of a UI object inside its parent's rectangle. The rectangle's size is the
// parent size times (anchorMax - anchorMin) plus sizeDelta; the pivot sits at anchoredPosition
// from the anchor reference point (the anchors' box at the pivot's fraction). The object's
// Transform carries the resulting local position, so world corners, scale and re-parenting go
// through the ordinary scene math. Sizes are never negative or NaN: broken values read as 0.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    glm::vec2 Pivot() const { return pivot; }
    // Keeps the anchored position (the rectangle moves round the pivot).
    void SetPivot(glm::vec2 value);
    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 value);
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    // Sets sizeDelta on one axis so that the rectangle has that size with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the object's own space, relative to its pivot.
    UIRect Rect() const;
    glm::vec2 RectSize() const { return Rect().Size(); }
    // Lower-left, upper-left, upper-right, lower-right, in world space (for a screen-space
    // canvas world units are screen pixels).
    std::array<glm::vec3, 4> WorldCorners() const;
    // The world corners' bounding box on the screen: for screen-space canvases directly, for
    // world-space ones through the canvas camera.
    UIRect ScreenRect() const;
    // Same, through a known canvas camera (null: screen space), for callers that know it.
    UIRect ScreenRect(const Camera* camera) const;

    // The parent's RectTransform, or null at a root.
    RectTransform* ParentRect() const;
    // Moves under `parent` (null: a scene root), keeping the world position (the anchored
    // position is recomputed from it) or the local values.
    void SetParent(RectTransform* parent, bool worldPositionStays);

    // Called (in the layout pass) after the rectangle's size changed. Returns an id for removal.
    int AddSizeChangedListener(std::function<void()> listener);
    void RemoveSizeChangedListener(int id);

    // Writes the local position the anchors and anchored position give; the layout pass calls
    // it top-down, and it fires the size listeners when the size changed since the last call.
    // Returns whether the size changed since the last call (or this is the first).
    bool Sync();

    // Where a screen point meets this rectangle's plane, in its local space (pivot-relative)
    // or in world space. `camera` is null for overlay canvases (screen pixels are world units).
    // False when the ray misses the plane.
    bool ScreenPointToLocalPoint(glm::vec2 screen, const Camera* camera, glm::vec2& local) const;
    bool ScreenPointToWorldPoint(glm::vec2 screen, const Camera* camera, glm::vec3& world) const;

    void LoadFields(const FieldReader& fields) override;

    // Grows whenever a rectangle's size, anchoring or parent may have changed; lets the
    // frame's graphic order keep screen rectangles while nothing moved.
    static std::uint64_t ChangeCount() { return changeCount; }
    // The scene's report of an object changing parent or sibling place.
    static void ObjectMoved(GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutRebuilder;

    glm::vec2 AnchorReference() const;
    glm::vec2 ParentSize() const;
    // Stores a new value; a real change asks for layout.
    void Assign(glm::vec2& field, glm::vec2 value);
    void Invalidate();
    void Changed();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 lastSize{-1.0f};
    // The parent's RectTransform, found once per parent (layout asks for it very often).
    mutable const GameObject* cachedParentObject = nullptr;
    mutable ObjectRef<RectTransform> cachedParent;
    struct Listener {
        int id;
        std::function<void()> call;
    };
    std::vector<Listener> sizeListeners;
    int nextListener = 1;
    // Waiting in the layout rebuilder's list as the top of a subtree to lay out.
    bool layoutMarked = false;

    static inline std::uint64_t changeCount = 0;
};

} // namespace Brasswick::Engine
