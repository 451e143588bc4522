#pragma once

#include "platform/content/ContentAsset.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Guid;
class Texture;
struct Sprite;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialog;
class DungeonEventDialogAction;
class RoomData;

// A narrative event the mission places in a room or on a door; compared by identity: the
// template of its map marker, its name term, its kind, the room it wants, its dialogs or the
// actions it runs without one, and the band of distances from the start it may stand at.
class DungeonEvent : public Brasswick::Engine::ContentAsset {
public:
    enum class TYPE : std::int32_t { NONE = 0, DOOR = 1, EMPTY = 2, FIGHT = 3, GENERIC = 4, GLYPH = 5 };

    DungeonEvent();
    ~DungeonEvent() override;

    // Template path of the event node's scene object; an event without one is never placed.
    std::string node;
    std::string infoboxName;  // localisation term
    TYPE type = TYPE::NONE;  // "eventType" in content files
    // Glyph pool only: drawn only while the campaign's awakening countdown is at least this.
    float percentAvailable = 0.0f;
    // Glyph events: how many glyphs are drawn with it; at least 1.
    int nbGlyphs = 1;
    // The picture its dialog shows: a PNG file by its path inside the content folder; empty
    // for none.
    std::string illustrationPath;
    // The texture read from illustrationPath, kept while the picture is in use (not authored).
    std::shared_ptr<Brasswick::Engine::Texture> textIllustration;
    // The picture as a sprite: set directly, or built over textIllustration and kept.
    std::shared_ptr<Brasswick::Engine::Sprite> sprIllustration;
    // A sprite of the interface's atlas authored as the picture ("sprIllustration" in content
    // files); wins over illustrationPath.
    std::string sprIllustrationName;
    // The battle room its room is generated with, when constrainRoom is set.
    bool constrainRoom = false;
    std::shared_ptr<RoomData> roomData;
    // With constrainRoom, the room gets roomDataTemplate (otherwise the first template).
    bool constrainTemplate = false;
    RoomTemplateData::TEMPLATE roomDataTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_1;
    // When set, the room is generated with roomType (otherwise as a fight room).
    bool constrainRoomType = false;
    Room::TYPE roomType = Room::TYPE::FIGHT;
    // When set, the room's distance from the start is held to rangePosition (fractions of the
    // farthest distance, x the lower and y the upper bound).
    bool constrainPosition = false;
    glm::vec2 rangePosition{0.0f, 1.0f};
    // The event runs by itself when its marker is reached.
    bool autoExecute = false;
    // The event opens no dialog: its noDialogActions run at once when it is triggered.
    bool noDialog = false;
    std::vector<std::shared_ptr<DungeonEventDialogAction>> noDialogActions;
    std::shared_ptr<DungeonEventDialog> startDialog;
    // The further dialogs; may hold empty entries.
    std::vector<std::shared_ptr<DungeonEventDialog>> dialogs;

    static bool IsValid(TYPE value) { return value >= TYPE::NONE && value <= TYPE::GLYPH; }
    static bool IsValid(Room::TYPE value) { return value >= Room::TYPE::FIGHT && value <= Room::TYPE::BOSS; }

    bool HasIllustration() const { return !illustrationPath.empty(); }
    // The picture: sprIllustration when set, else the authored atlas sprite, else the picture
    // at illustrationPath, read once and kept. Null without any, or when the file is missing
    // (one warning naming the event and the path).
    std::shared_ptr<Brasswick::Engine::Sprite> GetIllustration();
    // Lets go of the picture read from illustrationPath; the next GetIllustration reads it again.
    void UnloadIllustration();
    bool ConstrainTemplate() const { return constrainRoom && constrainTemplate; }
    // 0 gives startDialog; any other id the first of dialogs carrying it; null when none does.
    std::shared_ptr<DungeonEventDialog> GetDialog(int id) const;
    // startDialog when set, then every set entry of dialogs.
    std::vector<std::shared_ptr<DungeonEventDialog>> GetDialogs() const;
    // The first of GetDialogs with that GUID; null for the empty GUID or when none has it.
    std::shared_ptr<DungeonEventDialog> GetDialog(const Brasswick::Engine::Guid& guid) const;
    // The distances from the start room the event may stand at, given the farthest one:
    // unconstrained 1 to farthest - 1; constrained from floor(farthest * x) to
    // ceil(farthest * y), both raised to at least 1.
    std::vector<int> GetRandomRoomPositions(int farthestRoomPositionFromStart) const;

    std::string_view TypeName() const override { return "DungeonEvent"; }
    // Fails reading an unknown type, room type or template, a glyph event with fewer than one
    // glyph, a picture path leaving the content folder, or a band whose upper bound lies below
    // its lower one.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // The file at illustrationPath was found missing or unreadable: warned about once.
    bool illustrationMissing = false;
};

} // namespace Cindral::Dungeon::Exploration
