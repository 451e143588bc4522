#pragma once

#include <string_view>

namespace Brasswick::Rendering {

// A renderer part that plays animation states by name.
class INodeRenderer3DAnimable {
public:
    virtual ~INodeRenderer3DAnimable() = default;
    virtual void Play(std::string_view state) = 0;
};

} // namespace Brasswick::Rendering
