#pragma once

#include <cstdint>

namespace Brasswick::Engine {

// Names one routine started on a RoutineRunner. Ids are never reused, so a handle kept after
// its routine ended simply stops matching anything. The default handle names nothing.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

} // namespace Brasswick::Engine
