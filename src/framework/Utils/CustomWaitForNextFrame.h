#pragma once

#include "platform/routines/WaitObject.h"

#include <string>

namespace Brasswick::Utils {

// Holds a routine until the frame after the one in which it was made.
class CustomWaitForNextFrame : public Engine::WaitObject {
public:
    CustomWaitForNextFrame();

    float waitFrame = 0.0f;

    bool KeepWaiting() override;
    std::string ToString() const;
    std::string DebugText() const override { return ToString(); }
};

} // namespace Brasswick::Utils
