#pragma once

namespace Brasswick::Engine {
class Guid;
}

namespace Cindral::Config {

// Queries over the thrones of the registry, in their least form. Here: the thrones are the
// registry's live nodes that are thrones; a container of their own comes with the registry work.
class SearchNodeThroneConstraints {
public:
    // Whether a registered throne holds the lord with that unique id; false for the empty id.
    static bool HasLord(const Brasswick::Engine::Guid& guid);
};

} // namespace Cindral::Config
