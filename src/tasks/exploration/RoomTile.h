#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
class MeshRenderer;
}

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Exploration {

class Map;
class RoomConnection;
class RoomData;
class RoomMeshArea;
class RoomMeshBorders;
class RoomMeshWalls;
class RoomTileData;

// One room of the exploration map. Here: its record, its roads and the events standing in it;
// meshes, doors, display and the room search come with the map work.
class RoomTile : public Brasswick::Engine::Component {
public:
    RoomTile();
    ~RoomTile() override;

    // A fresh record at that grid and world position with that shape; no roads yet.
    void Setup(Map* map, glm::vec2 position, glm::vec2 basePosition, std::string roomShape);
    // Stores the battle room, template and type in the record.
    void Generate(std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate, Room::TYPE roomType);
    // Replaces the record as a whole (a save being restored).
    void SetData(std::shared_ptr<RoomTileData> value) { data = std::move(value); }
    const std::shared_ptr<RoomTileData>& GetRoomTileData() const { return data; }
    // The record's grid position; (0, 0) without a record.
    glm::vec2 GetPosition() const;
    Map* GetMap() const { return map; }

    void AddConnection(RoomConnection* connection);
    const std::vector<RoomConnection*>& GetConnections() const { return connections; }
    const std::vector<RoomTile*>& GetConnectedRooms() const { return connectedRooms; }
    // One door per road; counted here until the door models come with the map work.
    void GenerateDoors();
    int DoorCount() const { return doorCount; }

    // Into the record's run-time lists.
    void AddNodeEvent(Entities::INodeDungeonEvent* nodeEvent);
    void AddNodeEventDoor(Entities::INodeDungeonEventDoor* door);
    // Whether the room's event is revealed on the map: stored in the record's revealEvent (when
    // there is a record), then the event display is refreshed.
    void SetDisplay(bool flag);

    // The room's place in the map's flood from the start room: its distance in rooms (-1 until
    // the map work floods it).
    struct BFSData {
        int range = -1;
    };
    BFSData bfsData;

    // --- Room display and interaction ---
    // The parts the display switches: the three meshes and the room model's first renderer
    // (set from the template's child paths, or by the map when it builds the room), one door
    // model per road, the door event that makes the room reachable now, and the event icon.
    RoomMeshArea* meshArea = nullptr;
    RoomMeshBorders* meshBorders = nullptr;
    RoomMeshWalls* meshWalls = nullptr;
    Brasswick::Engine::MeshRenderer* meshRoom = nullptr;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> doors;
    Entities::INodeDungeonEventDoor* nodeDungeonEventDoor = nullptr;
    bool interactable = false;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> roomIcoCurrent;
    // The shape's cell offsets, in shape order: the meshes' input and the icon's centre.
    std::vector<glm::vec2> roomCells;

    static constexpr const char* kSoundAppear = "event:/UI/UI_EXPLORATION/M_EXPLO_Apparitions_de_Salles";
    static constexpr const char* kSoundRollover = "event:/UI/UI_EXPLORATION/M_EXPLO_Rollover_sur_Icones_Portes_et_Objets";
    static constexpr const char* kSoundSelect = "event:/UI/UI_EXPLORATION/M_EXPLO_Bouton_Porte_et_Objets";
    static constexpr const char* kGlobalIntensity = "_globalintensity";
    static constexpr float kIntensityVisited = 0.16f;
    static constexpr float kIntensityReachable = 2.64f;
    static constexpr float kScaleDuration = 0.25f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // First seen: borders only.
    void Init();
    // Visited: floor, model and borders back; the event revealed and the icon refreshed.
    void Visit();
    // Away from the squad: floor collapsed, doors off.
    void Hide();
    // The squad's room: its doors on.
    void SetCurrent();
    // Reachable through `door` (or no longer, with false and none).
    void SetDungeonEventMod(bool value, Entities::INodeDungeonEventDoor* door);
    // Rebuilds the event icon from the room's event nodes.
    void RefreshEvent();
    // How many times the icon was refreshed (the load and reveal tests count them).
    int RefreshEventCount() const { return refreshEventCount; }
    // Interactable, and no event screen, squad move, pause window or story dialogue.
    bool CanInteract() const;
    void OnRoomEnter();
    void OnRoomExit();
    void OnRoomSelected();

private:
    // Fills the display parts still unset from the template's child paths.
    void ResolveDisplayParts();
    // Warns once per field that the room lacks that display part.
    void WarnMissingPart(const char* field);
    // The part is there; else the one warning for that field.
    bool HasPart(Brasswick::Engine::Component* part, const char* field);
    void SetModelShown(bool shown);
    // Kills the transform's running tweens uncompleted, then the display's scale tween.
    static void TweenScale(Brasswick::Engine::GameObject& object, glm::vec3 to);

    std::string meshAreaPath;
    std::string meshBordersPath;
    std::string meshWallsPath;
    std::string meshRoomPath;
    std::set<std::string> warnedParts;

    std::shared_ptr<RoomTileData> data;
    Map* map = nullptr;
    std::vector<RoomConnection*> connections;
    std::vector<RoomTile*> connectedRooms;
    int doorCount = 0;
    int refreshEventCount = 0;
};

} // namespace Cindral::Dungeon::Exploration
