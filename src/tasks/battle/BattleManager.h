#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brasswick::Camera {
class CameraContainer;
}
namespace Brasswick::Engine {
class GameObject;
}
namespace Brasswick::Rendering {
class Engine3D;
}
namespace Cindral::Dungeon::Entities {
class NodeOrbdronePoints;
class NodeVexilProps;
}
namespace Cindral::Dungeon::Grids {
class GridManager;
}
namespace Cindral::Dungeon::Exploration {
class BattleData;
class Room;
}
namespace Cindral::Hub {
class ObjectiveBattle;
class ObjectiveGoToPosition;
}
namespace Cindral::Dungeon::UI {
class HUDManager;
}

namespace Cindral::Dungeon::Battle {

class BattleEvents;
class TurnManager;

// The battle's static state: the room of the battle in progress, the battle's record, the
// placed objects despawned and the enemy props destroyed in it, the battle scene's grid, HUD
// and turn managers, and the battle-start hooks. A battle is in progress while a room is set.
// The component on the battle configuration scene's manager object publishes the scene's 3D
// view and drone points; the battle's leave cleans the state with Clean.
// Scene fields: "refEngine3D", "refOrbdroneDefaultPoints" (child paths from the manager's object).
class BattleManager : public Brasswick::Engine::Component {
public:
    // How the battle in progress stands; saved in the battle record.
    enum class STATE : std::int32_t { IN_PROGRESS = 0, VICTORY = 1, DEFEAT = 2 };
    static bool IsValid(STATE value) { return value >= STATE::IN_PROGRESS && value <= STATE::DEFEAT; }
    // The difficulty values of missions and fights.
    enum class DIFFICULTY : std::int32_t {
        VERY_EASY = -500,
        EASY = -250,
        MEDIUM = 0,
        HARD = 250,
        VERY_HARD = 500,
        IMPOSSIBLE = 1000,
    };

    // The go-to-position objectives of the room's template still to do, other than the current
    // objective, in list order. Lazy: it walks the list by index and reads it afresh at every
    // step, and asks for the current objective again for each candidate, so objectives completed
    // during the walk are seen.
    class RemainingGoToPositionSequence {
    public:
        class iterator {
        public:
            using value_type = std::shared_ptr<Hub::ObjectiveGoToPosition>;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = std::shared_ptr<Hub::ObjectiveGoToPosition>;
            using iterator_category = std::input_iterator_tag;
            iterator() = default;
            explicit iterator(std::size_t index);
            std::shared_ptr<Hub::ObjectiveGoToPosition> operator*() const;
            iterator& operator++();
            iterator operator++(int);
            friend bool operator==(const iterator& a, const iterator& b) { return a.Position() == b.Position(); }

        private:
            // Past the end once the list (or the battle) has nothing more for it.
            std::size_t Position() const;
            void SkipToMatch();
            std::size_t index = 0;
        };
        iterator begin() const { return iterator(0); }
        iterator end() const { return iterator(static_cast<std::size_t>(-1)); }
        bool empty() const { return begin() == end(); }
        std::vector<std::shared_ptr<Hub::ObjectiveGoToPosition>> ToVector() const;
    };

    BattleManager();
    ~BattleManager() override;

    // Scene fields.
    std::string refEngine3D;
    std::string refOrbdroneDefaultPoints;
    // The hooks of the battle's start; Clean puts a new empty object here.
    std::shared_ptr<BattleEvents> events;

    // The battle's 3D view (its camera rig and main camera), copied from the manager's scene.
    static inline Brasswick::Rendering::Engine3D* engine3D = nullptr;
    // The points a drone parks on when it follows nothing (by its rank among the drones of its
    // cell), copied from the manager's scene.
    static inline Brasswick::Engine::ObjectRef<Entities::NodeOrbdronePoints> orbdroneDefaultPoints;
    // The manager's own object, the root of the battle scene's content: the battle's show and
    // hide steps activate and deactivate it.
    static inline Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> go;
    static inline Brasswick::Engine::ObjectRef<BattleManager> battle;
    static inline Exploration::Room* room = nullptr;
    // The battle scene's managers, each set by the manager itself (the grid's when initialised,
    // the HUD's when prepared, the turn order's when made).
    static inline Grids::GridManager* gridManager = nullptr;
    static inline Cindral::Dungeon::UI::HUDManager* hudManager = nullptr;
    static inline TurnManager* turnManager = nullptr;
    static inline std::shared_ptr<Exploration::BattleData> battleData;
    // The GUIDs of the placed objects despawned in this battle, each once; saved with the battle.
    static inline std::vector<Brasswick::Engine::Guid> despawnedNodesGuid;
    // The enemy props destroyed in this battle; null until first used.
    static inline std::unique_ptr<std::set<Entities::NodeVexilProps*>> destroyedNodeProps;

    static const std::shared_ptr<Exploration::BattleData>& BattleData() { return battleData; }
    // The hooks of the battle's start; null without the manager component.
    static BattleEvents* Events();

    // Adds the prop to destroyedNodeProps (a prop counts once).
    static void AddVexilPropsDestroyed(Entities::NodeVexilProps* prop);
    static const std::set<Entities::NodeVexilProps*>& GetDestroyedVexilProps();
    static void ClearDestroyedProps();

    static bool InBattle() { return room != nullptr; }
    // The camera rig of the battle's 3D view; none without one.
    static Brasswick::Camera::CameraContainer* ContainerCamera();
    // The first objective of the room's template, in list order, not completed; none when all
    // are. Outside a battle or without a template: none, with a warning.
    static std::shared_ptr<Hub::ObjectiveBattle> GetObjective();
    // See RemainingGoToPositionSequence. Outside a battle or without a template: nothing, with
    // a warning.
    static RemainingGoToPositionSequence GetRemainingObjectivesGoToPosition();

    // The battle's leave, before it unsets the room: clears the grids and the turn order (of the
    // managers set), drops destroyed objects from the registry, puts new empty battle-start hooks
    // and despawn list in place and removes every input handler. The room, the record and the
    // destroyed props stay. Without the manager component it does the rest and warns.
    static void Clean();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::Battle
