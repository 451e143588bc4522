#pragma once

namespace Brasswick::Engine {

// A component that tells layout groups and size fitters the size it would like along an axis
// (0 horizontal, 1 vertical). Labels, images and layout groups are ones.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredSize(int axis) const = 0;
    // Whether the preferred size depends on the element's own rectangle (a wrapping text's
    // height on its width); layout then measures it again after resizing it.
    virtual bool PreferredSizeFollowsRect() const { return false; }
};

} // namespace Brasswick::Engine
