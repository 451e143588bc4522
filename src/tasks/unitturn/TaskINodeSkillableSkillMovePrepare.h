#pragma once

#include "blackbox/ITaskInitializable.h"
#include "blackbox/ITaskRestricted.h"
#include "grid/GridPath.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class FloodPath;
class Path;
} // namespace Brasswick::Engine
namespace Brasswick::Input {
class InputContext;
}
namespace Brasswick::Libraries {
class VFXLibrary;
}
namespace Cindral::Dungeon::Effects {
class VFX;
class VFXAttackLine;
} // namespace Cindral::Dungeon::Effects
namespace Cindral::Dungeon::Entities {
class INode;
class NodePlayer;
class INodeControllable;
class INodeMovable;
class INodeTacticalPointCollectable;
class NodeVexilProps;
class NodeVexilSorveth;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class BFSGridNode;
class GridBorderOutsideOutline;
class GridNode;
} // namespace Cindral::Dungeon::Grids
namespace Cindral::Dungeon::UI {
class InputInterpreterGridNode;
class InputInterpreterHUDNodeVexilPropsScan;
class InputInterpreterUIBtnTouch;
} // namespace Cindral::Dungeon::UI

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The move skill's aiming, the default state of a controlled turn: the reachable area is
// outlined (the rest of the current move use free, at most one affordable paid use), a pointed
// cell is priced along its path, a selected one waits for validation, which runs the move's
// execution and ends the skill. The commander can also scan enemy props from here.
//
// It previews what a move would mean: the path line and cursor coloured by danger and price,
// the price on the cell and the gauge, the enemies that would strike on the way and, for the
// commander, the cognition collected, each with a marker on its cell, turret warnings, sniper
// lines, field-of-view distances and scan marks. The pointer moves over many cells, so the
// threat and collection previews change only what differs from the last result shown.
class TaskINodeSkillableSkillMovePrepare : public TaskINodeSkillableSkillPrepare,
                                           public Blackbox::Tasks::ITaskRestricted,
                                           public Blackbox::Tasks::ITaskInitializable {
public:
    using GridNode = Grids::GridNode;
    using Cells = std::unordered_set<GridNode*>;
    template <class T>
    using ByCell = std::vector<std::pair<GridNode*, std::vector<T*>>>;

    TaskINodeSkillableSkillMovePrepare();
    // The unit's move skill is the skill aimed.
    explicit TaskINodeSkillableSkillMovePrepare(Entities::INodeSkillable* unit);
    // The forbidden-cell markers are this preparation's and go with it.
    ~TaskINodeSkillableSkillMovePrepare() override;

    // ITaskRestricted: the unit may move now, and it can pay or the next step is free.
    bool CanExecute() override;
    // ITaskInitializable: the floods, outlines, area, markers and dangers, one piece a frame.
    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    bool HasCustomCancel() const override { return true; }
    bool CanShowSkillInfo() const override { return false; }
    bool LumivellDisplayGroundTiles() const override { return true; }

    // The full use, the rest of the current use (may be under 1 or 0), and the first range the
    // prices use: the rest, or a full (paid) use when less than one unit is left.
    float GetMoveRange() const;
    float GetRealFirstMoveRange() const;
    float GetFirstMoveRange() const;

    void OnHovered(GridNode* cell);
    // The flood's route to the destination on the walking grid, its horizontal length taken
    // before the unit's path modifiers run; false when there is no route.
    bool GetPath(GridNode* destination, std::shared_ptr<Brasswick::Engine::Path>& tracer,
                 std::optional<Grids::GridPath>& path, float& distance, bool block);
    bool IsGamepadValidatingMove() const;
    GridNode* GridNodeWalkable(GridNode* cell) const;

    void ShowHudBase();
    void ShowForbiddenGridNodes();
    void HideForbiddenGridNodes();
    void HideHud();
    void HideOpportunityGridNodes();
    void HideCollectableGridNodes();
    void HideFov();
    void HideHudHoverOpportunity();
    void HideHudHoverCollectable();
    void HideHudHover();
    void ShowSorvethTargets();
    void HideSorvethTargetGridNodes();
    void HideBaseOutline();

    Brasswick::Engine::Routine StartMove();
    Brasswick::Engine::Routine StartScan(Entities::NodeVexilProps* prop);

    // Selection, validation and cancel.
    void OnSelected(GridNode* cell);
    void ValidateDestination();
    void DoValidateDestination();
    bool CanValidateMove() const;
    void CancelDestination();
    void DoCancelDestination();
    void Scan(Entities::NodeVexilProps* prop);

    // The input contexts the cognition tutorial saved when it locked input; `held` while they
    // wait to be put back. Shared with the popup's callbacks, which may outlive the task.
    struct SavedContexts {
        std::vector<Brasswick::Input::InputContext*> list;
        bool held = false;
    };

    // The previews.
    void ShowHudSelected();
    void HideHudSelected();
    void HideHudSelectedOpportunity();
    void HideHudSelectedCollectable();
    void UpdateOpportunityHover(const ByCell<Entities::INodeControllable>& attackers);
    void UpdateCollectableHover(const ByCell<Entities::INodeTacticalPointCollectable>& collectables);
    void UpdateOpportunitySelected(const ByCell<Entities::INodeControllable>& attackers);
    void UpdateCollectableSelected(const ByCell<Entities::INodeTacticalPointCollectable>& collectables);
    void ShowPathHover();
    void ShowHudHover();
    void ShowPathSelected();
    void ShowScan();
    void HideScan();
    void ShowFov(GridNode* cell);
    void HideHudBase();
    // Whether one of the map's lists holds the node as a controllable unit.
    static bool InOpportunityInfo(const ByCell<Entities::INodeControllable>& map, Entities::INode* node);
    bool HasSelectedNode() const { return selectedNode != nullptr; }
    // The cognition tutorial's end: the saved input contexts go back.
    void TutoMoveEnd();

    // A destination is selected and its preview shown.
    bool hasMoveSelected = false;

    std::shared_ptr<Brasswick::Engine::FloodPath> fpath;
    std::shared_ptr<Brasswick::Engine::Path> fpTracerHover;
    std::shared_ptr<Brasswick::Engine::Path> fpTracerSelected;
    std::unique_ptr<Grids::BFSGridNode> bfsBaseWalkableNodes;
    Cells baseWalkableNodes;
    std::optional<Grids::GridPath> pathHover;
    std::optional<Grids::GridPath> pathSelected;
    float pathDistanceHover = 0.0f;
    float pathDistanceSelected = 0.0f;
    int tacticalPointCastHover = 0;
    int tacticalPointCastSelected = 0;
    int tacticalPointCastSelectedNextMove = 0;
    GridNode* hoveredNode = nullptr;
    GridNode* selectedNode = nullptr;
    std::unique_ptr<Grids::GridBorderOutsideOutline> baseOutlineMove;
    std::unique_ptr<Grids::GridBorderOutsideOutline> baseOutlineMoveAll;
    Entities::INodeMovable* nodeMovable = nullptr;
    // Set when validation starts the move; never cleared while the task lives.
    bool moveStarted = false;
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFX>> forbiddenGridNodes;
    std::unordered_map<GridNode*, Brasswick::Engine::ObjectRef<Effects::VFX>> vfxOpportunityGridNodes;
    std::unordered_map<GridNode*, Brasswick::Engine::ObjectRef<Effects::VFX>> vfxCollectGridNodes;
    ByCell<Entities::INodeControllable> opportunityGridNodesWithAttackersHover;
    ByCell<Entities::INodeControllable> opportunityGridNodesWithAttackersSelected;
    ByCell<Entities::INodeTacticalPointCollectable> gridNodesWithCollectablesHover;
    ByCell<Entities::INodeTacticalPointCollectable> gridNodesWithCollectablesSelected;
    // Cells each turret-like enemy fires on, and each sniper in overwatch watches, in the order
    // the enemies were met.
    std::vector<std::pair<Entities::INode*, Cells>> turretsTarget;
    std::vector<std::pair<Entities::NodeVexilSorveth*, Cells>> sorvethTargets;
    std::unordered_map<GridNode*, Brasswick::Engine::ObjectRef<Effects::VFX>> vfxSorvethTargetGridNodes;
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFXAttackLine>> vfxSorvethAttackLines;
    std::vector<Data::ISkill*> mainSkills;
    std::shared_ptr<SavedContexts> contexts = std::make_shared<SavedContexts>();

private:
    Entities::NodePlayer* Side() const;
    int SidePoints() const;
    void Subscribe(bool add);
    void DestroyForbiddenGridNodes();
    // The melee-aggro marker of the skill bar for the unit standing on `cell`: hidden when no
    // hostile unit would engage it there, else `TShown`.
    template <class TShown>
    void MeleeAggroMarker(GridNode* cell);
    // The line and cursor colour of a variant's threats and price.
    Brasswick::Engine::Color PathColor(const ByCell<Entities::INodeControllable>& threats, int cost, bool hover) const;
    void ShowPath(const Grids::GridPath& path, GridNode* at, const Brasswick::Engine::Color& color, int index, bool line);
    void ShowTurretWarnings();
    void ShowCost(GridNode* at, int cost, int index);
    void ShowNewMarkers(const std::vector<GridNode*>& cells,
                        std::unordered_map<GridNode*, Brasswick::Engine::ObjectRef<Effects::VFX>>& markers,
                        std::string Brasswick::Libraries::VFXLibrary::*field, const char* name);
    void DestroyGoneMarkers(const std::vector<GridNode*>& cells,
                            std::unordered_map<GridNode*, Brasswick::Engine::ObjectRef<Effects::VFX>>& markers);
    void UpdateOpportunity(ByCell<Entities::INodeControllable>& stored, const ByCell<Entities::INodeControllable>& attackers,
                           GridNode* at);
    void UpdateCollectable(ByCell<Entities::INodeTacticalPointCollectable>& stored,
                           const ByCell<Entities::INodeTacticalPointCollectable>& collectables,
                           const ByCell<Entities::INodeControllable>& threats, bool hover);
    void ShowCognitionTutorial();

    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
