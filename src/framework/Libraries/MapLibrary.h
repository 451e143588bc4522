#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <array>
#include <memory>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Brasswick::Libraries {

// The pieces the exploration map is built from, as template paths, the room and column shapes
// as content assets (named by GUID in the scene), and the floor pattern sample it is generated
// from.
//
// The shapes are the game's own asset kinds: this library holds them as plain asset references
// and checks each entry's kind by its type name ("RoomShape", "ColumnShape"); an entry that
// names no asset, or an asset of another kind, fails the component, naming the field.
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
    static constexpr const char* kRoomShapeType = "RoomShape";
    static constexpr const char* kColumnShapeType = "ColumnShape";

    std::vector<std::shared_ptr<Engine::ContentAsset>> roomShapes;
    std::vector<std::shared_ptr<Engine::ContentAsset>> columnShapes;
    std::string prBridgeStart;
    std::string prBridgeMiddle;
    std::string prBridgeBroken;
    std::string prBridgeEnd;
    Pattern pattern{};

    // An entry drawn uniformly with one draw of the engine's random generator; an empty list
    // answers none and draws nothing.
    std::optional<std::string> GetRandomGridTile() const;
    // The shapes: null for an empty list.
    std::shared_ptr<Engine::ContentAsset> GetRandomRoomShape() const;
    std::shared_ptr<Engine::ContentAsset> GetRandomColumnShape() const;

    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::Libraries
