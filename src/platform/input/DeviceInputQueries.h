#pragma once

#include "platform/framework_support/IInputQueries.h"

namespace Brasswick::Engine {

class InputSystem;

// The framework's key and mouse queries answered by the real devices.
class DeviceInputQueries : public IInputQueries {
public:
    explicit DeviceInputQueries(const InputSystem& input) : input(input) {}

    bool GetKeyDown(Key key) const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;

private:
    const InputSystem& input;
};

} // namespace Brasswick::Engine
