#pragma once

#include "grid/BFSData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomAroundTile.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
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

class DungeonEvent;
class Glyph;
class Map;
class Objective;
class RoomConnection;
class RoomData;
class RoomShape;
class RoomMeshArea;
class RoomMeshBorders;
class RoomMeshWalls;
class RoomTileData;

// One room of the exploration map: its record, its footprint on the map grid and the free
// cells around it where roads leave, its meshes, model, columns and doors, its three event
// slots, its roads and the events standing in it.
class RoomTile : public Brasswick::Engine::Component {
public:
    using DIRECTION = RoomAroundTile::DIRECTION;

    RoomTile();
    ~RoomTile() override;

    // A fresh record at that grid and world position with that shape; no roads yet. The object
    // is renamed after its grid position: "<name> (x, y)".
    void Setup(Map* map, glm::vec2 position, glm::vec2 basePosition, std::shared_ptr<RoomShape> roomShape);
    // Stores the battle room, template and type in the record and lays the room from its
    // shape: grid cells, the three shuffled event slots, the around tiles, the meshes, the
    // model and its columns. A room without shape keeps no cells (an error names the room).
    void Generate(std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate, Room::TYPE roomType);
    // Replaces the record as a whole (a save being restored).
    void SetData(std::shared_ptr<RoomTileData> value) { data = std::move(value); }
    const std::shared_ptr<RoomTileData>& GetRoomTileData() const { return data; }
    // The record's grid position; (0, 0) without a record.
    glm::vec2 GetPosition() const;
    Map* GetMap() const { return map; }

    // The room's cells on the map grid, in shape order.
    const std::vector<glm::vec2>& GetGridPositions() const { return gridPositions; }
    // The free cells around the room inside the map, in order of discovery.
    std::vector<RoomAroundTile*> GetAroundTiles() const;
    // The around tiles walkable on the map grid now and lying on that side of the room.
    std::vector<RoomAroundTile*> GetAvailableAroundTiles(DIRECTION direction) const;
    // The event slots in grid coordinates, after the shuffle.
    const std::vector<glm::vec2>& GetNodeEventPositions() const { return nodeEventPositions; }
    // The slot of the next room event (door events not counted): none once the three slots
    // are taken.
    std::optional<glm::vec2> GetNextEventPosition() const;

    // Registers the road and the room at its other end.
    void AddConnection(RoomConnection* connection);
    const std::vector<RoomConnection*>& GetConnections() const { return connections; }
    const std::vector<RoomTile*>& GetConnectedRooms() const { return connectedRooms; }
    // The room flood's neighbours: the connected rooms.
    const std::vector<RoomTile*>& GetBFSConnectedNodes() const { return connectedRooms; }
    // One inactive door model per road where it meets the room, facing the road's first cell.
    void GenerateDoors();

    // Into the record's run-time lists.
    void AddNodeEvent(Entities::INodeDungeonEvent* nodeEvent);
    void AddNodeEventDoor(Entities::INodeDungeonEventDoor* door);
    // Objective events: a room takes one event. True while the record has none (false without a
    // record).
    bool CanAddEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent) const;
    // False, changing nothing, when the room has an event (or no record). Otherwise maps the
    // event to the objective (when one is given), stores the event and gives the record a
    // fresh empty glyph list, or for a glyph event the given list itself (not a copy).
    bool AddEvent(std::shared_ptr<DungeonEvent> dungeonEvent, std::shared_ptr<Objective> objective,
                  std::shared_ptr<std::vector<std::shared_ptr<Glyph>>> glyphs = nullptr);
    // The mission objective the record maps that event to; none without one or without a record.
    std::shared_ptr<Objective> GetObjective(const std::shared_ptr<DungeonEvent>& dungeonEvent) const;
    // Whether the room's event is revealed on the map: stored in the record's revealEvent (when
    // there is a record), then the event display is refreshed.
    void SetDisplay(bool flag);
    // Whether the room's event may be shown before the squad gets there: the first of its room
    // events that is neither NONE, DOOR nor GENERIC decides; a fight never, an empty or glyph
    // event unless it belongs to the mission's primary objective. No deciding event: false.
    bool CanReveal() const;
    // One of the room events is a fight.
    bool IsFight() const;
    // One of the eight cells around that grid point is a cell of the room.
    bool IsNeighboor(glm::vec2 coord) const;
    // The default object text, " position:" and the grid position.
    std::string ToString() const;

    // The room's record of the map's flood from the start room (BFSRoomTile): the room it was
    // reached from and its distance in roads as `range`, -1 until the map floods it. The
    // parent's own record is not kept, it belongs to the flood.
    Grids::BFSData<RoomTile> bfsData{nullptr};
    void SetBfsDataFromStart(const Grids::BFSData<RoomTile>& reached);
    // None until the map floods the room.
    const Grids::BFSData<RoomTile>* GetBfsDataFromStart() const { return bfsData.range < 0 ? nullptr : &bfsData; }
    // The distance in roads from the start room; 0 for the start room and a room not reached.
    int RoomPositionFromStart() const { return bfsData.range < 0 ? 0 : bfsData.range; }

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
    // Warns once per field that the room lacks that display part (its own or a library's).
    void WarnMissingPart(const char* field);

private:
    // The event icon's world point: the room's position plus the centre of its cells' box, at
    // height 0.
    glm::vec3 IconPoint() const;
    // The icon from that library template under the model, kept as roomIcoCurrent; none (and
    // the warning) when the template is missing.
    Brasswick::Engine::GameObject* CreateIcon(const char* field, const std::string& path);
    static bool IsPrimaryObjectiveEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent);
    // Fills the display parts still unset from the template's child paths.
    void ResolveDisplayParts();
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

    // Steps of Generate.
    void LayCells();
    void LayAroundTiles();
    void LayMeshes();
    void LayModel();
    RoomAroundTile* AroundTileAt(glm::vec2 cell);

    std::shared_ptr<RoomTileData> data;
    Map* map = nullptr;
    std::vector<glm::vec2> gridPositions;
    std::vector<std::unique_ptr<RoomAroundTile>> aroundTiles;
    std::vector<RoomConnection*> connections;
    std::vector<RoomTile*> connectedRooms;
    std::vector<glm::vec2> nodeEventPositions;
    int refreshEventCount = 0;
};

} // namespace Cindral::Dungeon::Exploration
