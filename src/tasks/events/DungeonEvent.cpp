/*
 * Loads and checks an exploration event, finds its dialogs, supplies its picture and lists the
 * distances it may be placed at. Serialize rejects bad values while reading, so placement and
 * display can work from checked data. The picture is not touched then: GetIllustration reads it on
 * first use and keeps the texture and sprite until UnloadIllustration drops them. A failed read is
 * remembered in illustrationMissing, which stops further attempts and repeated log lines.
 */
#include "tasks/events/DungeonEvent.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderContent.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/ContentFile.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/UISpriteAtlas.h"
#include "platform/util/Guid.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/exploration/RoomData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace Cindral::Dungeon::Exploration {

namespace {

// A picture is read from the content folder only: no absolute path, drive, URL or step up.
bool StaysInContent(const std::string& path)
{
    // An empty path means no picture, which is allowed.
    if (path.empty()) return true;
    // The colon test covers both drive letters and URL schemes; it also refuses a file name that
    // merely contains one.
    if (path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos) return false;
    std::size_t start = 0;
    // Checks each segment between slashes of either kind. "art/../x.png" fails on its second
    // segment, while "art/..x.png" passes because that segment is longer than two characters. The
    // <= admits the empty last segment of a path such as "art/", where the search finds nothing
    // and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = path.find_first_of("/\\", start);
        const std::size_t stop = end == std::string::npos ? path.size() : end;
        if (stop - start == 2 && path.compare(start, 2, "..") == 0) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// Why the node template cannot be made, or empty when it names a template file of the content
// folder (or when no content folder is known, as for an event built in code).
std::string MissingTemplate(const std::string& node)
{
    using namespace Brasswick::Engine;
    if (node.empty()) return {};
    const FileSystem::PathResult content = Paths::ContentDir();
    std::error_code error;
    // The error_code overload reports failure by returning false instead of throwing, so an
    // unreadable folder is treated like an absent one and the node goes unchecked.
    if (!content || !std::filesystem::is_directory(content.path / "templates", error)) return {};
    return ContentFile::TemplateProblem(content.path, node);
}

} // namespace

DungeonEvent::DungeonEvent() = default;
DungeonEvent::~DungeonEvent() = default;

// Builds a new list without the empty entries, so the GUID lookup below can dereference each one
// unchecked.
std::vector<std::shared_ptr<DungeonEventDialog>> DungeonEvent::GetDialogs() const
{
    std::vector<std::shared_ptr<DungeonEventDialog>> all;
    if (startDialog) all.push_back(startDialog);
    for (const auto& dialog : dialogs) {
        if (dialog) all.push_back(dialog);
    }
    return all;
}

std::shared_ptr<DungeonEventDialog> DungeonEvent::GetDialog(int id) const
{
    // This id is settled by startDialog alone: its own id field is not compared, and a further
    // dialog carrying the same id is not considered, even when startDialog is null.
    if (id == static_cast<int>(DungeonEventDialog::ID::START)) return startDialog;
    for (const auto& dialog : dialogs) {
        if (dialog && static_cast<int>(dialog->id) == id) return dialog;
    }
    return nullptr;
}

std::shared_ptr<DungeonEventDialog> DungeonEvent::GetDialog(const Brasswick::Engine::Guid& guid) const
{
    // Without this, an empty GUID would match the first dialog whose stored GUID is empty.
    if (guid.IsEmpty()) return nullptr;
    for (const auto& dialog : GetDialogs()) {
        if (dialog->GetStoredGuid() == guid) return dialog;
    }
    return nullptr;
}

std::shared_ptr<Brasswick::Engine::Sprite> DungeonEvent::GetIllustration()
{
    using namespace Brasswick::Engine;
    if (sprIllustration) return sprIllustration;
    // The atlas result is returned without being kept, and a null from it does not fall through to
    // illustrationPath.
    if (!sprIllustrationName.empty()) return UISpriteAtlas::Find(sprIllustrationName);
    if (illustrationPath.empty() || illustrationMissing) return nullptr;
    // The path was checked when the event loaded; it is checked again all the same, as the
    // event may have been built in code, and resolved inside the content folder only.
    if (!StaysInContent(illustrationPath)) {
        illustrationMissing = true;
        Log::Error("event '" + name + "': illustrationPath '" + illustrationPath + "' leaves the content folder; refused");
        return nullptr;
    }
    const FileSystem::PathResult content = Paths::ContentDir();
    const FileSystem::PathResult file = content ? FileSystem::ResolveInside(content.path, illustrationPath) : FileSystem::PathResult{};
    std::error_code error;
    // A directory or a failed lookup counts as no picture; the error_code keeps the check from
    // throwing.
    if (file && std::filesystem::is_regular_file(file.path, error)) {
        textIllustration = RenderContent::ReadPng(file.path, illustrationPath);
    }
    if (!textIllustration) {
        illustrationMissing = true;
        Log::Warning("event '" + name + "': illustrationPath '" + illustrationPath + "' names no picture; shown without one");
        return nullptr;
    }
    // The rectangle covers the whole texture. Keeping the sprite makes later calls return at the
    // first line.
    sprIllustration = Sprite::Create(textIllustration, {0.0f, 0.0f, static_cast<float>(textIllustration->Width()),
                                                        static_cast<float>(textIllustration->Height())},
                                     {0.5f, 0.5f}, 100.0f);
    return sprIllustration;
}

void DungeonEvent::UnloadIllustration()
{
    // Only this event's references go; anyone still holding the sprite keeps it alive.
    // illustrationMissing is left as it is, so a path that failed is not tried again.
    if (!sprIllustration) return;
    sprIllustration.reset();
    textIllustration.reset();
}

std::vector<int> DungeonEvent::GetRandomRoomPositions(int farthestRoomPositionFromStart) const
{
    std::vector<int> positions;
    const int farthest = farthestRoomPositionFromStart;
    if (!constrainPosition) {
        // The farthest distance is left out: 5 gives 1, 2, 3 and 4, and 1 or less gives an empty
        // list.
        for (int distance = 1; distance < farthest; ++distance) positions.push_back(distance);
        return positions;
    }
    // Rounding outwards widens the band to whole distances, and here the upper end is included.
    // With a farthest distance of 7 and a range of 0.25 to 0.5, 1.75 goes down to 1 and 3.5 up to
    // 4, giving 1, 2, 3 and 4. The floor of 1 keeps the start room itself out.
    const int start = std::max(1, static_cast<int>(std::floor(static_cast<float>(farthest) * rangePosition.x)));
    const int end = std::max(1, static_cast<int>(std::ceil(static_cast<float>(farthest) * rangePosition.y)));
    for (int distance = start; distance <= end; ++distance) positions.push_back(distance);
    return positions;
}

// One routine serves reading and writing, so each check is guarded by IsReading and follows the
// field it tests.
void DungeonEvent::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("node", node);
    if (archive.IsReading()) {
        if (const std::string why = MissingTemplate(node); !why.empty()) {
            archive.Fail("event '" + name + "': node " + why);
        }
    }
    archive.Field("infoboxName", infoboxName);
    // The file's "type" names the asset's class, so the event's kind is written as "eventType".
    archive.Field("eventType", type);
    if (archive.IsReading() && !IsValid(type)) {
        archive.Fail("event '" + name + "': unknown eventType " + std::to_string(static_cast<int>(type)));
    }
    archive.Field("percentAvailable", percentAvailable);
    archive.Field("nbGlyphs", nbGlyphs);
    // Depends on type having been read above; other kinds of event may hold any count.
    if (archive.IsReading() && type == TYPE::GLYPH && nbGlyphs < 1) {
        archive.Fail("event '" + name + "': nbGlyphs " + std::to_string(nbGlyphs) + " below 1");
    }
    archive.Field("illustrationPath", illustrationPath);
    // Tests only the form of the path. Whether the file exists comes out in GetIllustration, as a
    // warning and not a failed load.
    if (archive.IsReading() && !StaysInContent(illustrationPath)) {
        archive.Fail("event '" + name + "': illustrationPath '" + illustrationPath + "' leaves the content folder");
    }
    archive.Field("sprIllustration", sprIllustrationName);
    archive.Field("constrainRoom", constrainRoom);
    archive.Field("roomData", roomData);
    archive.Field("constrainTemplate", constrainTemplate);
    archive.Field("roomDataTemplate", roomDataTemplate);
    // Checked even when constrainTemplate is off, as roomType is below without its own switch.
    if (archive.IsReading() && !RoomTemplateData::IsValid(roomDataTemplate)) {
        archive.Fail("event '" + name + "': unknown roomDataTemplate " +
                     std::to_string(static_cast<int>(roomDataTemplate)));
    }
    archive.Field("constrainRoomType", constrainRoomType);
    archive.Field("roomType", roomType);
    if (archive.IsReading() && !IsValid(roomType)) {
        archive.Fail("event '" + name + "': unknown roomType " + std::to_string(static_cast<int>(roomType)));
    }
    archive.Field("constrainPosition", constrainPosition);
    archive.Field("rangePosition", rangePosition);
    // The band matters only when the switch is on. Equal bounds pass: 0.5 and 0.5 with a farthest
    // distance of 7 still give 3 and 4.
    if (archive.IsReading() && constrainPosition && rangePosition.y < rangePosition.x) {
        archive.Fail("event '" + name + "': rangePosition.y below rangePosition.x");
    }
    archive.Field("autoExecute", autoExecute);
    archive.Field("noDialog", noDialog);
    archive.Field("noDialogActions", noDialogActions);
    archive.Field("startDialog", startDialog);
    archive.Field("dialogs", dialogs);
}

} // namespace Cindral::Dungeon::Exploration
