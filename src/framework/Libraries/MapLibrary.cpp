/*
 * Loads the map's building pieces from scene fields and serves random picks from them. LoadFields
 * fills the template paths directly and sends the shape lists and the floor pattern through
 * checking helpers, which report bad data through the reader's Fail. The GetRandom methods then
 * share one picker and return copies, so callers hold no pointer into the lists.
 */
#include "framework/Libraries/MapLibrary.h"

#include "platform/content/ContentAsset.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Libraries {

namespace {

// Returns a pointer into the list, valid only while the list is unchanged, or null when it is
// empty.
template <class T>
const T* PickRandom(const std::vector<T>& list)
{
    if (list.empty()) return nullptr;
    // The size is passed as an exclusive upper bound: with three entries the call is Range(0, 3)
    // and the index must be 0, 1 or 2.
    return &list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Every entry an asset of that kind; a GUID that names nothing reads as null and fails too.
std::vector<std::shared_ptr<Engine::ContentAsset>> ReadShapes(const Engine::FieldReader& fields, const char* name,
                                                              std::string_view type)
{
    std::vector<std::shared_ptr<Engine::ContentAsset>> shapes = fields.GetAssetList(name);
    // With no content loaded at all (a scene read on its own), the reader has said so for each
    // entry; the library then holds no shapes rather than refusing the scene.
    if (!Engine::ContentRegistry::Current()) {
        // Dropping the nulls keeps the random pickers from returning a null shape out of a list
        // that is not empty.
        std::erase(shapes, nullptr);
        return shapes;
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Fail must not return here, because the next check dereferences the same entry.
        if (!shapes[i]) fields.Fail(name, "entry " + std::to_string(i) + " names no asset of the content");
        if (shapes[i]->TypeName() != type) {
            fields.Fail(name, "entry " + std::to_string(i) + ": asset '" + shapes[i]->name + "' is a " +
                                  std::string(shapes[i]->TypeName()) + ", not a " + std::string(type));
        }
    }
    return shapes;
}

MapLibrary::Pattern ReadPattern(const Engine::FieldReader& fields)
{
    constexpr const char* kName = "pattern";
    constexpr std::size_t kSize = MapLibrary::kPatternSize;
    MapLibrary::Pattern pattern{};
    // The grid was value-initialized, so a missing field gives all false without an error.
    if (!fields.Has(kName)) return pattern;
    const nlohmann::json& rows = fields.Json().at(kName);
    if (!rows.is_array() || rows.size() != kSize) fields.Fail(kName, "expected a list of 16 rows");
    for (std::size_t r = 0; r < kSize; ++r) {
        const nlohmann::json& row = rows[r];
        // The order of the tests matters: get_ref throws on a value that is not a string, so
        // is_string has to come first. The length and character tests then make every index in the
        // copy loop valid.
        const bool isRow = row.is_string() && row.get_ref<const std::string&>().size() == kSize &&
                           row.get_ref<const std::string&>().find_first_not_of("01") == std::string::npos;
        if (!isRow) fields.Fail(kName, "expected each row as a string of 16 '0' or '1'");
        const std::string& text = row.get_ref<const std::string&>();
        // A row starting "0100" sets pattern[r][1] and leaves columns 0, 2 and 3 false.
        for (std::size_t c = 0; c < kSize; ++c) pattern[r][c] = text[c] == '1';
    }
    return pattern;
}

} // namespace

std::optional<std::string> MapLibrary::GetRandomGridTile() const
{
    const std::string* picked = PickRandom(gridTiles);
    return picked ? std::optional<std::string>(*picked) : std::nullopt;
}

std::shared_ptr<Engine::ContentAsset> MapLibrary::GetRandomRoomShape() const
{
    const auto* picked = PickRandom(roomShapes);
    // Copies the shared pointer, so the caller shares ownership of the asset with the library.
    return picked ? *picked : nullptr;
}

std::shared_ptr<Engine::ContentAsset> MapLibrary::GetRandomColumnShape() const
{
    const auto* picked = PickRandom(columnShapes);
    return picked ? *picked : nullptr;
}

void MapLibrary::LoadFields(const Engine::FieldReader& fields)
{
    gridTiles = fields.GetStringList("gridTiles");
    roomTile = fields.GetString("roomTile", {});
    roadLine = fields.GetString("roadLine", {});
    roadCorner = fields.GetString("roadCorner", {});
    // The required type name is what tells the two shape lists apart; a column shape listed under
    // "roomShapes" fails.
    roomShapes = ReadShapes(fields, "roomShapes", kRoomShapeType);
    columnShapes = ReadShapes(fields, "columnShapes", kColumnShapeType);
    prBridgeStart = fields.GetString("prBridgeStart", {});
    prBridgeMiddle = fields.GetString("prBridgeMiddle", {});
    prBridgeBroken = fields.GetString("prBridgeBroken", {});
    prBridgeEnd = fields.GetString("prBridgeEnd", {});
    pattern = ReadPattern(fields);
}

} // namespace Brasswick::Libraries
