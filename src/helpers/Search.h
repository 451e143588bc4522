#pragma once

namespace Cindral::Config {

// The static registry of live mission entities; its containers come with the registry work.
class Search {
public:
    // Empties every container.
    static void Clear() { ++clearCount; }
    static inline int clearCount = 0;
};

} // namespace Cindral::Config
