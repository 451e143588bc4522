#pragma once

#include "framework/input/InputContext.h"

namespace Brasswick::Input {

// The empty context: nothing hears input through it. Every configuration registers it, as
// the manager puts it into slots 0 to 2 when it starts.
class InputContextNone final : public InputContext {
protected:
    void SetupInterpreters() override {}
};

} // namespace Brasswick::Input
