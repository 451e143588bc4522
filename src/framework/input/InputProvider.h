#pragma once

namespace Brasswick::Input {

// Turns the devices' raw state into input codes each frame.
class InputProvider {
public:
    virtual ~InputProvider() = default;
    virtual void Initialize() {}
    virtual void Update(float) {}
    virtual void Destroy() {}
};

} // namespace Brasswick::Input
