#pragma once

namespace Cindral::Config {

// Queries about the entities that can be destroyed.
class SearchINodeDestroyableFactory {
public:
    // Whether a boss lord of the enemy faction is active and alive. Here: never, as no lord
    // kind exists yet; the lords come with the boss work.
    static bool HasVexilLord() { return false; }
};

} // namespace Cindral::Config
