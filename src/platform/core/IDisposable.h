#pragma once

namespace Brasswick::Engine {

// Something that holds on to a resource or a subscription until told to let go.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Brasswick::Engine
