#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Brasswick::Engine {

class RectTransform;

// Base of the groups that place their active children inside their own rectangle, minus the
// padding (left, right, top, bottom), from the top-left. A placed child gets top-left anchors
// on the axes the group drives; its pivot is kept.
class LayoutGroup : public Component, public ILayoutElement {
public:
    glm::vec4 Padding() const { return padding; }
    void SetPadding(glm::vec4 value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // Places the children now (the layout pass calls it top-down).
    virtual void SetLayout() = 0;
    // Whether it sets its children's size along the axis (a child's own size fitter yields).
    virtual bool ControlsChildSize(int axis) const = 0;

    void LoadFields(const FieldReader& fields) override;

protected:
    // Its settings changed: asks for its object's layout (and the group above, which reads
    // its preferred size).
    void SetDirty() const;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& Self() const;
    float PaddingAlong(int axis) const { return axis == 0 ? padding.x + padding.y : padding.z + padding.w; }
    float PaddingStart(int axis) const { return axis == 0 ? padding.x : padding.z; }
    // Places the child along the axis at `position` from the padded top-left, `size` long.
    static void PlaceChild(RectTransform& child, int axis, float position, float size);

    glm::vec4 padding{0.0f};
    TextAnchor childAlignment = TextAnchor::UpperLeft;
};

} // namespace Brasswick::Engine
