#pragma once

#include <memory>

namespace Brasswick::Engine {
class FloodPath;
class Path;
}

namespace Cindral::Dungeon::Grids {

// A library flood path carried as a plain path object between behaviour-tree nodes.
class BDFloodPath {
public:
    BDFloodPath() = default;
    explicit BDFloodPath(std::shared_ptr<Brasswick::Engine::FloodPath> floodPath);

    // The stored object when it is a flood path, else null.
    std::shared_ptr<Brasswick::Engine::FloodPath> FloodPath() const;
    void FloodPath(std::shared_ptr<Brasswick::Engine::Path> value) { floodPath = std::move(value); }

    std::shared_ptr<Brasswick::Engine::Path> floodPath;
};

} // namespace Cindral::Dungeon::Grids
