#pragma once

namespace Brasswick::Engine {
class Guid;
}

namespace Cindral::Config {

// Queries over the registered thrones, in their least form. Here: whether a throne holds a lord.
class SearchNodeThroneConstraints {
public:
    // Whether a registered throne holds the lord with that unique id; false for the empty id.
    static bool HasLord(const Brasswick::Engine::Guid& guid);
};

} // namespace Cindral::Config
