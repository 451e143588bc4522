/*
 * Reads and writes a room's footprint and checks it while reading, so that later code can compare
 * cells exactly. Serialize handles both directions; the checks run only when reading, and the
 * model check only for content files.
 */
#include "tasks/exploration/RoomShape.h"

#include "platform/content/ContentRegistry.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Exploration {

void RoomShape::CheckModel(Brasswick::Engine::Archive& archive, const std::string& asset, const std::string& path)
{
    if (!archive.ReadsContentFile()) return;
    if (path.empty()) archive.Fail("shape '" + asset + "': prefabShape: missing");
    // The prefabShape "Map/RoomModel_L" is looked up as "templates/Map/RoomModel_L.json".
    if (Brasswick::Engine::ContentRegistry::LoadingFolderHas("templates/" + path + ".json") == false) {
        archive.Fail("shape '" + asset + "': prefabShape: \"" + path + "\": no such template in the content");
    }
}

void RoomShape::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("cells", cells);
    archive.Field("prefabShape", prefabShape);
    if (!archive.IsReading()) return;
    if (cells.empty()) archive.Fail("room shape '" + name + "': cells: a shape covers at least one cell");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const glm::vec2 cell = cells[i];
        // The finite test is needed besides the truncation, because an infinite value equals its
        // own truncation. Negative whole offsets pass.
        if (!std::isfinite(cell.x) || !std::isfinite(cell.y) || std::trunc(cell.x) != cell.x ||
            std::trunc(cell.y) != cell.y) {
            archive.Fail("room shape '" + name + "': cells[" + std::to_string(i) + "]: " + Saves::SaveChecks::Show(cell) +
                         " is not a whole cell offset");
        }
        // Searches only the cells before this one, so the later copy is reported: in (0, 0), (1,
        // 0), (0, 0) the error names cells[2].
        if (std::find(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(i), cell) != cells.begin() + static_cast<std::ptrdiff_t>(i)) {
            archive.Fail("room shape '" + name + "': cells[" + std::to_string(i) + "]: " + Saves::SaveChecks::Show(cell) +
                         " is already a cell of the shape");
        }
    }
    CheckModel(archive, name, prefabShape);
}

} // namespace Cindral::Dungeon::Exploration
