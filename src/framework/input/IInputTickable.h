#pragma once

#include <functional>

namespace Brasswick::Input {

// The ticking source the input manager subscribes its per-frame update to (OnUpdate, with the
// frame's delta time in seconds).
class IInputTickable {
public:
    using UpdateListener = std::function<void(float delta)>;

    virtual ~IInputTickable() = default;
    virtual int AddOnUpdate(UpdateListener listener) = 0;
    virtual void RemoveOnUpdate(int id) = 0;
};

} // namespace Brasswick::Input
