#pragma once

namespace Brasswick::Libraries {

// Marks the singleton data assets that the game library system registers.
class IGameLibrary {
public:
    virtual ~IGameLibrary() = default;
};

} // namespace Brasswick::Libraries
