#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Tools {

// A platform check that only means something on a web build: here it says so at start.
class testGzipWebGL : public Brasswick::Engine::Component {
protected:
    void Start() override;
};

} // namespace Cindral::Tools
