#pragma once

#include "framework/input/InputContext.h"

namespace Brasswick::Input {

// The always-on context of slot 3; it holds no interpreter of its own.
class InputContextAll final : public InputContext {
protected:
    void SetupInterpreters() override {}
};

} // namespace Brasswick::Input
