#pragma once

namespace Brasswick::Engine {

// A component that tells layout groups and size fitters the size it would like along an axis
// (0 horizontal, 1 vertical). Labels, images and layout groups are ones.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredSize(int axis) const = 0;
};

} // namespace Brasswick::Engine
