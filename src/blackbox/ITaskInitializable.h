#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// Initialize runs to its end before activation and Execute.
class ITaskInitializable {
public:
    virtual ~ITaskInitializable() = default;
    virtual Brasswick::Engine::Routine Initialize() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
