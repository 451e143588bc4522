#pragma once

namespace Cindral::Dungeon::Entities {

// The node extension rules; the footprint outlines they cache come with the entity work.
class INodeExtension {
public:
    static void Cache() { ++cacheCount; }
    static inline int cacheCount = 0;
};

} // namespace Cindral::Dungeon::Entities
