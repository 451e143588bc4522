#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

class Path;

// A post-process step for paths, run by the Seeker on the same object in ascending Order.
class PathModifier : public Component {
public:
    virtual int Order() const = 0;
    virtual void Apply(Path& path) = 0;
};

} // namespace Brasswick::Engine
