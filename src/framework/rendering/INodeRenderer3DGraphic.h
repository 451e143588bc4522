#pragma once

namespace Brasswick::Rendering {

// Marks the renderer parts that draw something.
class INodeRenderer3DGraphic {
public:
    virtual ~INodeRenderer3DGraphic() = default;
};

} // namespace Brasswick::Rendering
