#include "framework/Libraries/MapLibrary.h"

#include "platform/core/Random.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Libraries {

namespace {

std::optional<std::string> PickRandom(const std::vector<std::string>& list)
{
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

MapLibrary::Pattern ReadPattern(const Engine::FieldReader& fields)
{
    constexpr const char* kName = "pattern";
    constexpr std::size_t kSize = MapLibrary::kPatternSize;
    MapLibrary::Pattern pattern{};
    if (!fields.Has(kName)) return pattern;
    const nlohmann::json& rows = fields.Json().at(kName);
    if (!rows.is_array() || rows.size() != kSize) fields.Fail(kName, "expected a list of 16 rows");
    for (std::size_t r = 0; r < kSize; ++r) {
        const nlohmann::json& row = rows[r];
        const bool isRow = row.is_string() && row.get_ref<const std::string&>().size() == kSize &&
                           row.get_ref<const std::string&>().find_first_not_of("01") == std::string::npos;
        if (!isRow) fields.Fail(kName, "expected each row as a string of 16 '0' or '1'");
        const std::string& text = row.get_ref<const std::string&>();
        for (std::size_t c = 0; c < kSize; ++c) pattern[r][c] = text[c] == '1';
    }
    return pattern;
}

} // namespace

std::optional<std::string> MapLibrary::GetRandomGridTile() const
{
    return PickRandom(gridTiles);
}

std::optional<std::string> MapLibrary::GetRandomRoomShape() const
{
    return PickRandom(roomShapes);
}

std::optional<std::string> MapLibrary::GetRandomColumnShape() const
{
    return PickRandom(columnShapes);
}

void MapLibrary::LoadFields(const Engine::FieldReader& fields)
{
    gridTiles = fields.GetStringList("gridTiles");
    roomTile = fields.GetString("roomTile", {});
    roadLine = fields.GetString("roadLine", {});
    roadCorner = fields.GetString("roadCorner", {});
    roomShapes = fields.GetStringList("roomShapes");
    columnShapes = fields.GetStringList("columnShapes");
    prBridgeStart = fields.GetString("prBridgeStart", {});
    prBridgeMiddle = fields.GetString("prBridgeMiddle", {});
    prBridgeBroken = fields.GetString("prBridgeBroken", {});
    prBridgeEnd = fields.GetString("prBridgeEnd", {});
    pattern = ReadPattern(fields);
}

} // namespace Brasswick::Libraries
