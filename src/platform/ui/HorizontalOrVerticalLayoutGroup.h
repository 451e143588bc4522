#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Brasswick::Engine {

// Children in a row (horizontal) or a column (vertical, top down), `spacing` apart. With
// child size control a child gets its preferred size; with force expansion the spare room
// is shared equally (added to the sizes when they are controlled, to the slots otherwise).
// Across the main axis a controlled child gets the inner size when expanding, else its
// preferred size up to the inner size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);
    bool ControlsChildSize(int axis) const override { return control[axis != 0]; }

    float PreferredSize(int axis) const override;
    void SetLayout() override;
    void LoadFields(const FieldReader& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    float ChildSize(const RectTransform& child, int axis) const;
    void SetAxis(int axis);

    bool vertical;
    float spacing = 0.0f;
    bool control[2] = {false, false};
    bool expand[2] = {true, true};
};

} // namespace Brasswick::Engine
