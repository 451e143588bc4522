#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Libraries {

// The pieces the exploration map is built from, as template paths, and the floor pattern
// sample it is generated from.
//
// `pattern` is written in the scene as a list of 16 strings of 16 characters, '0' for false
// and '1' for true: string r is pattern[r], its character c is pattern[r][c]. A missing field
// leaves the grid all false; any other size or character fails the component, naming the
// field.
class MapLibrary : public GameSystems::AssetLibrary<MapLibrary> {
public:
    static constexpr std::size_t kPatternSize = 16;
    using Pattern = std::array<std::array<bool, kPatternSize>, kPatternSize>;

    std::vector<std::string> gridTiles;
    std::string roomTile;
    std::string roadLine;
    std::string roadCorner;
    std::vector<std::string> roomShapes;
    std::vector<std::string> columnShapes;
    std::string prBridgeStart;
    std::string prBridgeMiddle;
    std::string prBridgeBroken;
    std::string prBridgeEnd;
    Pattern pattern{};

    // An entry drawn uniformly with one draw of the engine's random generator; an empty list
    // answers none and draws nothing.
    std::optional<std::string> GetRandomGridTile() const;
    std::optional<std::string> GetRandomRoomShape() const;
    std::optional<std::string> GetRandomColumnShape() const;

    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::Libraries
