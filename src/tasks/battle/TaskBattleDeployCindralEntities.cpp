/*
 * Runs the placement phase ahead of a battle or a reinforcement. Execute queues the camera move,
 * the highlighted cells and the unit bar, then yields frame by frame until end is set, while the
 * handlers wired by Subscribe select, place, move and take back units. OnSelected and Remove keep
 * spawnedPlayables and pointsUsed in step and call RefreshArea to redraw the open cells. Points
 * are only tallied while placing and are spent once afterwards. Activate and Deactivate bracket
 * the phase; after it, the placed units are made active, go through the spawn pass and get a turn
 * entry if they have none.
 */
#include "tasks/battle/TaskBattleDeployCindralEntities.h"

#include "actions/ActionINodeControllableSetActive.h"
#include "actions/ActionINodeTeleport.h"
#include "actions/ActionNodePlayerTacticalPointSpend.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StepCallMethod.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraSetState.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepInputContext.h"
#include "data/ISkill.h"
#include "entities/ColorConstant.h"
#include "entities/IAreaSpawn.h"
#include "entities/INodeControllable.h"
#include "entities/INodeControllableExtension.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeUtils.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputManager.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchIAreaSpawnFactory.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchNodeBarrierFactory.h"
#include "helpers/SearchNodeBarrierWallFactory.h"
#include "helpers/SearchNodeConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "hub/ObjectiveBattle.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/StoryDialog.h"
#include "tasks/battle/ActionIAreaSpawnRefreshGridNode.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnHover.h"
#include "timelines/StepInputInterpreterTriggerOnHovered.h"
#include "timelines/StepNodeTeleport.h"
#include "timelines/StepUIBattleDeployShow.h"
#include "timelines/StepUICharactersSelect.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUICharactersShow.h"
#include "timelines/StepUICharactersUnSelect.h"
#include "timelines/StepUICognitionPointsPreview.h"
#include "timelines/StepUIErrorMessageMiddleShow.h"
#include "timelines/StepUISkillInfoHide.h"
#include "timelines/StepUISkillInfoShow.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUISkillsShow.h"
#include "timelines/StepVFXPlay.h"
#include "ui/contexts/GameContextBattleDeploy.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterINodePlayable.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using Brasswick::GameSystems::Contexts::GameContextIndex;
using Entities::INodeExtensions;
using Exploration::DungeonManager;
using SUBTASK_TYPE = Blackbox::Tasks::TaskConfig::SUBTASK_TYPE;
using MOD = Brasswick::Camera::CameraContainer::MOD;

constexpr const char* kTag = "[TaskBattleDeployCindralEntities] ";
constexpr const char* kSoundZoom = "event:/SFX/M_Sfx_zoom_sur_Ennemies";
constexpr const char* kSoundPlaced = "event:/UI/M_UI_validation_Placement_personnages_avant_Fight";
constexpr const char* kSoundStart = "event:/UI/M_UI_start_Fight_apres_preparation";
constexpr const char* kTermNotEnoughCognition = "UI/ErrorNotEnoughCognition";
constexpr const char* kTermOnlyOneTroop = "Update1/UI_ErrorDeployOnlyOneTroop";
constexpr float kErrorDuration = 1.3f;
constexpr float kSkillsHideWait = 0.5f;
constexpr float kLookAtSpeed = 180.0f;
constexpr float kBrowseTolerance = 2.0f;
// Remove sends a unit here after queueing the hiding of its object, so a unit taken back is also
// far from the cells it stood on.
const glm::vec3 kParking{10000.0f, 10000.0f, 10000.0f};

// The interpreter of the deployment context; none without an input manager or that context.
template <class T>
T* Deploying()
{
    if (!Brasswick::Input::InputManager::IsInitialized()) return nullptr;
    // An exception thrown by Get becomes null, so a caller handles a missing interpreter with a
    // plain test and skips that part of its work.
    try {
        return Brasswick::Input::InputManager::Get<UI::InputContextDeployCindralEntities, T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A hidden marker made from the effect library's template; none without library or template.
Effects::VFX* Highlight(std::string Brasswick::Libraries::VFXLibrary::*field)
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    // The field is a pointer to member, which lets one function serve both the red and the blue
    // template.
    if (!library || (library->*field).empty()) return nullptr;
    Effects::VFX* effect = Effects::VFXManager::Get<Effects::VFX>(library->*field);
    // Hidden at once, because a marker is shown only while an entry of the turn timeline is
    // hovered.
    if (effect && effect->GetGameObject()) effect->GetGameObject()->SetActive(false);
    return effect;
}

Brasswick::Engine::GameObject* ObjectOf(const Entities::INode* unit)
{
    // The const is cast away only to call Get. A null unit or a unit without node gives a null
    // object.
    Entities::Node* node = unit ? const_cast<Entities::INode*>(unit)->Get() : nullptr;
    return node ? node->GetGameObject() : nullptr;
}

// The units with the commanders (class exactly NodeForgewright) first, each group in order.
std::vector<Entities::INodePlayable*> CommandersFirst(const std::vector<Entities::INodePlayable*>& units)
{
    std::vector<Entities::INodePlayable*> sorted;
    // Two passes keep the order inside each group: troop A, commander B, troop C, commander D
    // comes out as B, D, A, C.
    for (Entities::INodePlayable* unit : units) {
        if (INodeExtensions::IsForgewright(unit)) sorted.push_back(unit);
    }
    for (Entities::INodePlayable* unit : units) {
        if (!INodeExtensions::IsForgewright(unit)) sorted.push_back(unit);
    }
    return sorted;
}

std::string CellName(const Grids::GridNode* cell)
{
    return cell ? "(" + std::to_string(cell->x) + ", " + std::to_string(cell->z) + ")" : std::string("none");
}

bool Holds(const std::vector<Grids::GridNode*>& cells, const Grids::GridNode* cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

TaskBattleDeployCindralEntities::TaskBattleDeployCindralEntities() = default;

// Units that are null or have no node are dropped here, so the methods that walk
// spawnablePlayables do not test for them again. The bar may be null: later uses test it, and
// Execute then ends the wait by itself.
TaskBattleDeployCindralEntities::TaskBattleDeployCindralEntities(Units units, bool reinforcement)
    : forReinforcement(reinforcement), battleDeployUI(UI::UIManager::GetUI<UI::UIBattleDeploy>())
{
    for (Entities::INodePlayable* unit : units) {
        if (!unit || !unit->Get()) {
            Brasswick::Engine::Log::Warning(std::string(kTag) + "a unit offered without node is skipped");
            continue;
        }
        spawnablePlayables.push_back(unit);
    }
}

TaskBattleDeployCindralEntities::~TaskBattleDeployCindralEntities()
{
    // The delegates hold a raw pointer to this task, so they must be gone before it is. If
    // Deactivate has already unwired them, Subscribe returns at once.
    Subscribe(false);
}

// Replaces the cells of the spawn areas with a given set. Null is erased because RefreshArea reads
// the position of each cell, and the flag stops RefreshArea from rebuilding the set from the
// areas. Cells under barriers are still taken out of it.
TaskBattleDeployCindralEntities& TaskBattleDeployCindralEntities::OverrideAvailableGridNodes(Cells cells)
{
    availableGridNodes = std::move(cells);
    availableGridNodes.erase(nullptr);
    overrideAvailableGridNodes = true;
    return *this;
}

// With this set, a placement adds 0 to the points used and Remove gives 0 back. The two must
// agree, or the total would drift.
TaskBattleDeployCindralEntities& TaskBattleDeployCindralEntities::SetFreeDeployment()
{
    freeDeployment = true;
    return *this;
}

// The limit is compared with the size of spawnedPlayables. A value below 1 means no limit, and
// moving a unit that is already placed does not count against it.
TaskBattleDeployCindralEntities& TaskBattleDeployCindralEntities::SetLimitDeployment(int limit)
{
    limitNbDeployment = limit;
    return *this;
}

// The callback runs from OnStartBattle with the placed units, commanders first. A phase that
// Execute ends by itself, for want of the bar or the input, does not go through it.
TaskBattleDeployCindralEntities& TaskBattleDeployCindralEntities::SetOnEnd(OnEndCallback callback)
{
    OnEnd = std::move(callback);
    return *this;
}

// Handed to the turn entry of each placed unit that has none when the phase is over; units already
// in the turn order keep their entry untouched.
TaskBattleDeployCindralEntities& TaskBattleDeployCindralEntities::SetOverrideInitiative(int initiative)
{
    overrideInitiative = initiative;
    return *this;
}

// False when the constructor kept no unit, since there would be nothing to place.
bool TaskBattleDeployCindralEntities::CanExecute()
{
    return !spawnablePlayables.empty();
}

// The function object is static, so the returned reference stays valid after the call and all
// redraws share one object.
const std::function<void(UI::HUDRadiusNode&)>& TaskBattleDeployCindralEntities::SpawnColour()
{
    static const std::function<void(UI::HUDRadiusNode&)> colour = [](UI::HUDRadiusNode& cell) {
        cell.SetColor(Entities::ColorConstant::defaultSpawnColor);
    };
    return colour;
}

Brasswick::Engine::Routine TaskBattleDeployCindralEntities::Execute()
{
    vfxTurnEntityHoverRed = Highlight(&Brasswick::Libraries::VFXLibrary::highlightGridNodeRed);
    vfxTurnEntityHoverBlue = Highlight(&Brasswick::Libraries::VFXLibrary::highlightGridNodeBlue);
    // Must come before the camera step, because it works out centerCameraPosition from the open
    // cells.
    RefreshArea();
    auto centre = std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(), centerCameraPosition, 0.0f);
    centre->DisableControlCamera();
    AppendStep(centre);
    for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActive()) {
        // Dead units are left out unless they can be revived.
        if (!Config::SearchINodeDestroyableConstraints::Dead(unit) || unit->IsReviveable()) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthRefresh>(unit));
        }
    }

    auto vision = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableLumivellVision>(nullptr);
    co_yield Task::Execute(vision);
    vision->SetDisplayName(false);
    Blackbox::BlackboxManager::Deactivate(SUBTASK_TYPE::LUMIVELL);
    // Stays on for the whole phase; Deactivate switches it off again.
    Blackbox::BlackboxManager::Activate(SUBTASK_TYPE::LUMIVELL);

    AppendStep(std::make_shared<Timelines::StepUICharactersShow>());
    RefreshUICharacters();
    // The bar and the queued steps may outlive this task: they reach it only while it lives.
    const std::weak_ptr<TaskBattleDeployCindralEntities*> alive = self;
    AppendStep(std::make_shared<Timelines::StepUIBattleDeployShow>(
        spawnablePlayables,
        [alive](Entities::INodePlayable* unit) {
            if (const auto task = alive.lock()) (*task)->Select(unit);
        },
        [alive](Entities::INodePlayable* unit) {
            if (const auto task = alive.lock()) (*task)->Remove(unit);
        },
        [alive] {
            if (const auto task = alive.lock()) (*task)->OnStartBattle();
        },
        forReinforcement, freeDeployment));

    // A reinforcement and a first deployment have separate tutorials. Whichever applies is awaited
    // before the deployment's input context is queued.
    if (forReinforcement) {
        co_yield Task::Execute(TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoBattleReinforcement,
                                                            &Saves::SaveDataStarholdStory::tutoBattleReinforcement,
                                                            "tutoBattleReinforcement"));
    } else {
        // The deployment dialog depends on the device, so it is read through the library's getter.
        const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
        const auto dialog = library ? library->TutoBattleDeployment() : nullptr;
        TaskTutorialPopup::State state;
        const Saves::SaveState* save = Saves::SaveManager::Get();
        // Each level of the save is tested in turn. If one is missing, the popup is built with a
        // default state.
        if (save && save->dataStarhold && save->dataStarhold->story) state = save->dataStarhold->story->tutoBattleDeployment;
        // Built before the co_yield: a temporary inside a suspending expression is not safe with
        // every compiler.
        std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> messages;
        // Without library or dialog the list stays empty, and the popup task is still run with it.
        if (dialog) messages = dialog->messages;
        auto popup = std::make_shared<TaskTutorialPopup>(TaskTutorialPopup::POSITION::MIDDLE, std::move(messages), std::move(state), 0.0f);
        co_yield Task::Execute(popup);
    }

    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextDeployCindralEntities>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Contexts::GameContextBattleDeploy::Instance(),
                                                                  GameContextIndex::MAIN));
    // The first selection is read when the step runs, not when it is queued, so it reflects the
    // bar as it stands at that moment. The weak reference covers a task destroyed in between.
    AppendStep(std::make_shared<Blackbox::Steps::StepCallMethod>(
        [alive] {
            const auto task = alive.lock();
            if (task && (*task)->battleDeployUI && (*task)->battleDeployUI->firstSelected) {
                (*task)->Select((*task)->battleDeployUI->firstSelected);
            }
        },
        0.0f));
    // Without the bar or the deployment input no start press can come: the battle goes on with
    // what is placed.
    if (!battleDeployUI) {
        Brasswick::Engine::Log::Error(std::string(kTag) + "no UIBattleDeploy: the battle starts with the units placed");
        // With end set, the wait below is passed over and the units placed so far go through the
        // same closing steps as after a start press.
        end = true;
    } else if (!Deploying<UI::InputInterpreterUISpawnCindral>()) {
        Brasswick::Engine::Log::Error(std::string(kTag)
                                      + "no InputContextDeployCindralEntities: the battle starts with the units placed");
        end = true;
    }
    while (!end) co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // From here the placement is final: Select, OnSelected and Remove return at once when end is
    // set, so pointsUsed and spawnedPlayables no longer change under the code below.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::MAIN));
    // The whole tally is spent in one action. Placing units that cost 2 and 3 and then taking back
    // the first leaves 5 - 2 = 3 to spend, so no refund is ever needed from the real points. A
    // total of 0 queues nothing.
    if (pointsUsed > 0) {
        AddAction(std::make_shared<Dungeon::Actions::ActionNodePlayerTacticalPointSpend>(DungeonManager::GetCindral(), nullptr,
                                                                                 pointsUsed, false));
    }
    for (Entities::INodePlayable* unit : spawnedPlayables) {
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeControllableSetActive>(unit, true));
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSoundStart));
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    co_yield Task::Execute(std::make_shared<TaskUnitsLookAtClosestEnemies>(kLookAtSpeed));
    // The reaction pass runs beside the main task rather than in its place, so nothing would take
    // the deployment's input and placement camera away until a later task: it hands them back
    // here, before what follows the deployment (the battle's start zoom among it) is queued.
    Deactivate();
    auto pass = std::make_shared<TaskBattleGlobalRefresh>(TaskBattleGlobalRefresh::STATE::SPAWN);
    // The list is rebuilt from a range because a vector of INodePlayable pointers does not convert
    // to a vector of INode pointers.
    pass->SetSpawn(std::vector<Entities::INode*>(spawnedPlayables.begin(), spawnedPlayables.end()));
    co_yield Task::Execute(pass);

    TurnManager* turns = BattleManager::turnManager;
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    for (Entities::INodePlayable* unit : spawnedPlayables) {
        // A unit that is already in the turn order is passed over completely: it gets no second
        // entry and no arrival effect.
        if (turns && !turns->GetTurnEntities(unit).empty()) continue;
        AddAction(std::make_shared<Actions::ActionTurnEntityAdd>(turns, unit, overrideInitiative));
        // Only troops get the arrival effect and the teleport step; other units just receive their
        // turn entry and health refresh.
        if (INodeExtensions::IsTroop(unit)) {
            if (library && !library->spawnUnits.empty()) {
                AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(library->spawnUnits, unit->GetCenterPosition()));
            }
            AppendStep(std::make_shared<Timelines::StepNodeTeleport>(unit));
        }
        // The health display works on INodeDestroyable, so a unit that does not implement it is
        // left out.
        if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit)) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthRefresh>(destroyable));
        }
    }
}

// Works out which cells are open to placement, then the centre of the area and the highlight. It
// starts from the spawn areas or from the override, and takes out what barriers block. It runs at
// the start of the phase and again after each placement or removal.
void TaskBattleDeployCindralEntities::RefreshArea()
{
    // Pending changes to the graph are applied first, so that the walkable state CanSpawn tests
    // later is up to date.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    if (!overrideAvailableGridNodes) {
        availableGridNodes.clear();
        for (Entities::IAreaSpawn* zone : Config::SearchIAreaSpawnFactory::GetAll()) {
            if (!zone) continue;
            AddAction(std::make_shared<Actions::ActionIAreaSpawnRefreshGridNode>(zone));
            // Only decides on the warning: an area with no usable cell adds nothing and the
            // remaining areas are still read.
            bool any = false;
            for (Grids::GridNode* cell : zone->GetGridNodes()) {
                if (!cell) continue;
                availableGridNodes.insert(cell);
                any = true;
            }
            if (!any) Brasswick::Engine::Log::Warning(std::string(kTag) + "a spawn area off the grid is skipped");
        }
    }
    // Barriers and walls are taken out in both modes, so an override of cells A, B and C with a
    // barrier on B offers A and C. With an override the loss lasts, as the set is not rebuilt on
    // the next call; with spawn areas the cell returns once nothing blocks it.
    for (Entities::NodeBarrier* barrier : Config::SearchNodeBarrierFactory::GetAll()) {
        const auto data = barrier ? barrier->GetNodeBarrierData() : nullptr;
        if (data) for (Grids::GridNode* cell : data->GetUnwalkableNodes()) availableGridNodes.erase(cell);
    }
    for (Entities::NodeBarrierWall* wall : Config::SearchNodeBarrierWallFactory::GetAll()) {
        const auto data = wall ? wall->GetNodeBarrierWallData() : nullptr;
        if (data) for (Grids::GridNode* cell : data->GetUnwalkableNodes()) availableGridNodes.erase(cell);
    }
    std::vector<glm::vec3> points;
    points.reserve(availableGridNodes.size());
    for (Grids::GridNode* cell : availableGridNodes) points.push_back(cell->Position());
    // Execute sends the camera here at the start. The later calls update the value but queue no
    // camera move of their own, so the view does not jump after each placement.
    centerCameraPosition = Brasswick::Utils::IEnumerableVector3Extensions::FindCentroid(points);
    // The height is dropped so that the target lies on the plane y = 0 whatever the height of the
    // cells.
    centerCameraPosition.y = 0.0f;
    // The old highlight is hidden by its own list, because availableGridNodes has already changed.
    // If A, B and C were lit and only A and C remain open, hiding the new set would leave B lit.
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(highlightedGridNodes));
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(availableGridNodes, SpawnColour()));
    // Kept for the next redraw and for Deactivate, which both need to know what is lit now.
    highlightedGridNodes = availableGridNodes;
}

// Tells whether the unit fits with its whole footprint when placed at the destination. Each cell
// it would cover must exist, be walkable and be open to placement, so for a unit covering four
// cells one blocked cell is enough to refuse. A null unit or destination is refused too, which
// lets GetNearestGridNode pass unchecked pointers.
bool TaskBattleDeployCindralEntities::CanSpawn(Entities::INodePlayable* unit, Grids::GridNode* destination) const
{
    if (!unit || !destination) return false;
    Brasswick::Engine::Log::Info("CanSpawn playable: " + Config::NodeName::Of(unit));
    if (!Config::SearchNodeConstraints::CanGoOnGridNode(unit, destination)) return false;
    for (Grids::GridNode* cell : unit->GetGridNodes(destination)) {
        Brasswick::Engine::Log::Info("CanSpawn gridNode: " + CellName(cell));
        if (!cell || !cell->Walkable() || availableGridNodes.count(cell) == 0 || !InArea(cell)) return false;
    }
    return true;
}

// A cell counts as inside when it is open to placement, or when the selected unit stands on it.
// The second case only applies if the selected unit is one of those offered here.
bool TaskBattleDeployCindralEntities::InArea(Grids::GridNode* cell) const
{
    if (!cell) return false;
    if (selectedPlayable && std::find(spawnablePlayables.begin(), spawnablePlayables.end(), selectedPlayable) != spawnablePlayables.end()
        && Holds(selectedPlayable->GetGridNodes(), cell)) {
        return true;
    }
    return availableGridNodes.count(cell) > 0;
}

// Finds a cell where the selected unit fits, close to the one clicked. A large unit may not fit
// with the clicked cell as its destination and yet fit one cell away, so the cell below and then
// the one below left are tried. If the clicked cell and the one below fail and the third passes,
// the third is returned; no further neighbours are tried.
Grids::GridNode* TaskBattleDeployCindralEntities::GetNearestGridNode(Grids::GridNode* destination) const
{
    if (CanSpawn(selectedPlayable, destination)) return destination;
    if (!destination) return nullptr;
    // The neighbour may be null at the edge of the grid; CanSpawn turns that into a refusal.
    Grids::GridNode* below = destination->GetRawNode(Grids::GridConfigSquare::bottom);
    if (CanSpawn(selectedPlayable, below)) return below;
    Grids::GridNode* belowLeft = destination->GetRawNode(Grids::GridConfigSquare::bottomLeft);
    if (CanSpawn(selectedPlayable, belowLeft)) return belowLeft;
    return nullptr;
}

// Gives the cost to add for this placement, or nothing when the points do not suffice. Zero is a
// valid answer, for a unit already placed or a free deployment, so callers must test the optional
// and not the number.
std::optional<int> TaskBattleDeployCindralEntities::HasEnoughCognitionPointToDeploy(Entities::INodePlayable* unit) const
{
    if (IsSpawned(unit) || freeDeployment) return 0;
    const int cost = Entities::INodeControllableExtension::GetDeploymentCognitionCost(unit);
    // Earlier placements are not spent yet, so they are added to the request: with 4 points used
    // and a unit that costs 3, the player must have 7.
    if (Config::SearchNodePlayerConstraints::HasTacticalPoint(DungeonManager::GetCindral(), cost + pointsUsed)) return cost;
    return std::nullopt;
}

// Changes the tally and its preview together, so the display follows each placement and removal.
// Nothing is spent here.
void TaskBattleDeployCindralEntities::SetPointsUsed(int value)
{
    pointsUsed = value;
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(DungeonManager::GetCindral(), value));
}

bool TaskBattleDeployCindralEntities::IsSpawned(Entities::INodePlayable* unit) const
{
    return unit && std::find(spawnedPlayables.begin(), spawnedPlayables.end(), unit) != spawnedPlayables.end();
}

void TaskBattleDeployCindralEntities::RefreshUICharacters()
{
    Units all;
    for (Entities::INodePlayable* unit : DungeonManager::GetCindralPlayableInBattleNotDead()) all.push_back(unit);
    all.insert(all.end(), spawnedPlayables.begin(), spawnedPlayables.end());
    // A placed unit may also be among the units in battle, so repeats and nulls are dropped and
    // the first occurrence is kept: A, B followed by B, C gives A, B, C.
    Units once;
    for (Entities::INodePlayable* unit : all) {
        if (unit && std::find(once.begin(), once.end(), unit) == once.end()) once.push_back(unit);
    }
    AppendStep(std::make_shared<Timelines::StepUICharactersSet>(CommandersFirst(once)));
}

// Shows the selected unit's shape on a cell, turned the way the unit itself faces. With no cell or
// no selection there is nothing to show, and the cursor is hidden.
void TaskBattleDeployCindralEntities::RefreshCursor(Grids::GridNode* cell)
{
    if (!cell || !selectedPlayable) {
        AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
        return;
    }
    Entities::Node* node = selectedPlayable->Get();
    Brasswick::Engine::GameObject* pivot = selectedPlayable->GetPivot();
    // The facing is the z axis turned by the pivot's rotation, or the plain z axis without a
    // pivot.
    const glm::vec3 forward = pivot ? pivot->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 lookAt = cell->Position() + forward;
    // Set back to the height of the cell, so a tilted pivot cannot tip the cursor. A cell at (3,
    // 0, 5) with forward (0, 0.2, 0.98) gives the point (3, 0, 5.98).
    lookAt.y = cell->Position().y;
    AppendStep(std::make_shared<Timelines::StepHUDCursorShow>(
        selectedPlayable->GetNodeRenderer(), lookAt, true, false, cell->Position(),
        node ? node->GetCenterOffset() : glm::vec3(0.0f), static_cast<float>(selectedPlayable->GetSize()),
        Entities::ColorConstant::defaultWorldColor));
}

void TaskBattleDeployCindralEntities::RefreshRemoveButton(Entities::INodePlayable* unit)
{
    if (!battleDeployUI) return;
    // Hidden first, so the button remains only for a troop that is placed; a unit still waiting in
    // the bar or a commander leaves it hidden.
    battleDeployUI->HideDeleteButton();
    if (unit && IsSpawned(unit) && INodeExtensions::IsTroop(unit)) battleDeployUI->ShowDeleteButton();
}

// Makes a unit the current one and moves the highlights, skills and cursor over to it. Choosing
// the current unit again does nothing, so repeated clicks queue no steps.
void TaskBattleDeployCindralEntities::Select(Entities::INodePlayable* unit)
{
    if (end || !unit || unit == selectedPlayable) return;
    // The previous unit is released while selectedPlayable still points to it; after the
    // assignment below its pointer would be lost.
    if (selectedPlayable) {
        AppendStep(std::make_shared<Timelines::StepUICharactersUnSelect>(selectedPlayable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(selectedPlayable));
    }
    selectedPlayable = unit;
    AppendStep(std::make_shared<Timelines::StepUISkillsShow>(unit));
    AppendStep(std::make_shared<Timelines::StepUICharactersSelect>(unit));
    AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(unit));
    if (battleDeployUI) battleDeployUI->OnUnitSelected(unit);
    RefreshRemoveButton(unit);
    RefreshCursor(lastGridNodeHovered);
    // The last hovered cell was accepted for the previous unit and may be too tight for this one.
    // The cursor is then hidden again and the cell forgotten, so the next selection does not draw
    // there. This has to follow the change of selectedPlayable, which InArea and RefreshCursor
    // read.
    if (lastGridNodeHovered && !CanSpawn(unit, lastGridNodeHovered)) {
        AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
        lastGridNodeHovered = nullptr;
    }
}

// Selection made by picking a unit in the scene. Select may have just drawn the placement cursor
// on the last cell, so it is hidden afterwards. The test is repeated here so that a click on the
// current unit leaves the cursor alone.
void TaskBattleDeployCindralEntities::OnSelectedPlayable(Entities::INodePlayable* unit)
{
    if (end || !unit || unit == selectedPlayable) return;
    Select(unit);
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
}

void TaskBattleDeployCindralEntities::OnBtnNodePlayableClicked(Entities::INodePlayable* unit)
{
    Select(unit);
}

// Places the selected unit at the clicked cell, or moves it there if it is already placed. The
// checks run in order: a fitting cell, a free cell, the area, the limit, the points. The tally and
// the list of placed units change only after all of them pass.
void TaskBattleDeployCindralEntities::OnSelected(Grids::GridNode* clicked)
{
    if (end) return;
    Grids::GridNode* cell = nullptr;
    if (clicked) {
        Brasswick::Engine::Log::Info("OnSelected 1: " + CellName(clicked));
        cell = GetNearestGridNode(clicked);
        // Stored even when null, so a click where the unit does not fit also clears the cell that
        // Select would reuse.
        lastGridNodeHovered = cell;
        Brasswick::Engine::Log::Info("OnSelected 2: " + CellName(cell));
    }
    if (!cell || !selectedPlayable) {
        AddStepError();
        return;
    }
    for (Entities::INodeControllable* other : Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
        // A cell held by an active living unit ends the click quietly, without the error step that
        // the other refusals queue.
        if (other && Holds(other->GetGridNodes(), cell)) return;
    }
    // While another unit is hovered a click does not place anything, even if the cell beneath is
    // open.
    if (nodePlayableHovered || !InArea(cell)) {
        AddStepError();
        return;
    }
    Entities::INodePlayable* unit = selectedPlayable;
    std::string error;
    // With a limit of 1 and unit A placed, A can still be moved but B is refused. With a limit of
    // 0 the first test passes and the count does not matter.
    const bool allowed = limitNbDeployment < 1 || IsSpawned(unit) || static_cast<int>(spawnedPlayables.size()) < limitNbDeployment;
    if (!allowed) {
        error = Boot::I2LocalizationManager::Format(kTermOnlyOneTroop);
    } else if (const std::optional<int> cost = HasEnoughCognitionPointToDeploy(unit)) {
        // The cost was asked before the unit joins spawnedPlayables; afterwards it would read as
        // 0. With 2 points used, placing a unit that costs 3 gives 5, and moving it later adds 0.
        SetPointsUsed(pointsUsed + *cost);
        if (const auto sound = Entities::INodeControllableExtension::GetSfxSelection(unit); sound && !sound->empty()) {
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(*sound));
        }
        Scene::FmodExtensions::SafePlayOneShotAttached(ObjectOf(unit), kSoundPlaced);
        // A move must not add a second entry: the limit counts entries, and Remove erases one. The
        // entry has to be there before RefreshUICharacters, which reads the list.
        if (!IsSpawned(unit)) spawnedPlayables.push_back(unit);
        if (battleDeployUI) battleDeployUI->Spawn(unit);
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(ObjectOf(unit)));
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeTeleport>(unit, cell->Position(), true));
        RefreshUICharacters();
        RefreshArea();
        AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
        RefreshRemoveButton(unit);
        return;
    } else {
        error = kTermNotEnoughCognition;
    }
    // Reached only when the limit or the points refuse the placement, since a successful one has
    // returned above. These two refusals also show a message, unlike those further up.
    AppendStep(std::make_shared<Timelines::StepUIErrorMessageMiddleShow>(error, kErrorDuration));
    AddStepError();
}

// Takes a placed unit back and frees its points. Commanders stay once placed, and a null or
// unplaced unit is ignored, so callers may pass the selection unchecked.
void TaskBattleDeployCindralEntities::Remove(Entities::INodePlayable* unit)
{
    if (end || !unit || INodeExtensions::IsForgewright(unit) || !IsSpawned(unit)) return;
    // Gives back what the placement added: with 5 points used, a unit that costs 2 brings the
    // total to 3. A free deployment added nothing, so subtracting the cost there would push the
    // total below zero.
    SetPointsUsed(pointsUsed - (freeDeployment ? 0 : Entities::INodeControllableExtension::GetDeploymentCognitionCost(unit)));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(ObjectOf(unit)));
    // The search cannot miss, because IsSpawned was tested at the top.
    spawnedPlayables.erase(std::find(spawnedPlayables.begin(), spawnedPlayables.end(), unit));
    if (battleDeployUI) battleDeployUI->Remove(unit);
    AddAction(std::make_shared<Dungeon::Actions::ActionINodeTeleport>(unit, kParking, true));
    RefreshUICharacters();
    RefreshArea();
    // The bar can remove a unit other than the selected one, so the button is worked out for the
    // selection and not for the unit removed.
    RefreshRemoveButton(selectedPlayable);
}

// Narrower than OnUndeploy: the selection must be a troop here, while OnUndeploy passes whatever
// is selected and leaves the refusal to Remove.
void TaskBattleDeployCindralEntities::OnRemoveTroop()
{
    if (selectedPlayable && INodeExtensions::IsTroop(selectedPlayable)) Remove(selectedPlayable);
}

void TaskBattleDeployCindralEntities::OnUndeploy()
{
    Remove(selectedPlayable);
}

// Ends the phase. Execute leaves its loop the next time it resumes, and the handlers that change
// the placement stop reacting.
void TaskBattleDeployCindralEntities::OnStartBattle()
{
    if (end) return;
    // Set before the callback, so a second press, even one raised from inside OnEnd, returns at
    // the top and the callback runs at most once.
    end = true;
    if (auto* control = UI::UIManager::GetUI<UI::UIControl>()) control->HideDeployment();
    if (OnEnd) OnEnd(CommandersFirst(spawnedPlayables));
}

// Steps back through the offered units and wraps around: with three units, index 0 goes to 2 and
// index 2 goes to 1. A selection that is not in the list counts as index 0, so the last unit is
// chosen.
void TaskBattleDeployCindralEntities::EventPrevPlayable()
{
    if (end || spawnablePlayables.empty()) return;
    const auto found = std::find(spawnablePlayables.begin(), spawnablePlayables.end(), selectedPlayable);
    const std::size_t at = found == spawnablePlayables.end() ? 0 : static_cast<std::size_t>(found - spawnablePlayables.begin());
    Select(spawnablePlayables[at == 0 ? spawnablePlayables.size() - 1 : at - 1]);
    // Only a placed unit is worth moving the camera to; one still waiting has no position in the
    // deployment area yet.
    if (IsSpawned(selectedPlayable)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(),
                                                                       selectedPlayable->GetCenterPosition(), kBrowseTolerance));
    }
}

// Steps forward and wraps around: with three units, index 2 becomes 3, which is past the end, and
// goes to 0. Without a selection from the list it starts at the first unit.
void TaskBattleDeployCindralEntities::EventNextPlayable()
{
    if (end || spawnablePlayables.empty()) return;
    const auto found = std::find(spawnablePlayables.begin(), spawnablePlayables.end(), selectedPlayable);
    std::size_t next = found == spawnablePlayables.end() ? 0 : static_cast<std::size_t>(found - spawnablePlayables.begin()) + 1;
    if (next >= spawnablePlayables.size()) {
        // A single unit that is already selected has no next one, so the call ends without moving
        // the camera.
        if (spawnablePlayables.size() < 2) return;
        next = 0;
    }
    Select(spawnablePlayables[next]);
    if (IsSpawned(selectedPlayable)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(),
                                                                       selectedPlayable->GetCenterPosition(), kBrowseTolerance));
    }
}

// Draws the placement cursor on an open cell. Outside the area, on a null cell or while a unit is
// hovered, the cursor is hidden but lastGridNodeHovered keeps its value, so a later Select can
// still draw at the last good cell.
void TaskBattleDeployCindralEntities::OnHovered(Grids::GridNode* cell)
{
    if (end) return;
    if (nodePlayableHovered || !InArea(cell)) {
        AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
        return;
    }
    lastGridNodeHovered = cell;
    RefreshCursor(cell);
}

// Tracks which unit is under the pointer; null means that none is. The placement cursor is hidden
// in either case, as it belongs to cells and not to units.
void TaskBattleDeployCindralEntities::OnHoveredPlayable(Entities::INodePlayable* unit)
{
    if (end) return;
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    // Select has already shown this unit as hovered, so nothing more is queued for it.
    if (unit && unit == selectedPlayable) return;
    // The selected unit is excluded because its hover display lasts as long as the selection.
    if (nodePlayableHovered && nodePlayableHovered != unit && nodePlayableHovered != selectedPlayable) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(nodePlayableHovered));
    }
    nodePlayableHovered = unit;
    if (unit) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(unit));
    } else {
        // With the pointer off the units, the grid interpreter is asked to report its hover again,
        // so that OnHovered can bring the cursor back. nodePlayableHovered is already null at this
        // point, which OnHovered requires.
        AppendStep(std::make_shared<Blackbox::Steps::StepInputInterpreterTriggerOnHovered<UI::InputContextDeployCindralEntities,
                                                                                    UI::InputInterpreterGridNode>>());
    }
}

void TaskBattleDeployCindralEntities::OnHoveredDestroyable(Entities::INodeDestroyable* unit)
{
    if (end) return;
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    // The same unit reported again keeps its text as it is instead of having it hidden and shown
    // anew.
    if (unit == lastHoverNodeDestroyable) return;
    if (lastHoverNodeDestroyable) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastHoverNodeDestroyable));
    // Remembered so that the next hover, or Deactivate, can hide this unit's text. Null is stored
    // as well when the pointer has left.
    lastHoverNodeDestroyable = unit;
    if (unit) {
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, -1.0f);
        text->SetLine1(unit->GetName(), Entities::ColorConstant::msgActionStandard);
        AppendStep(text);
    }
}

void TaskBattleDeployCindralEntities::OnBtnSkillPointerEnter(Data::ISkill* skill)
{
    AppendStep(std::make_shared<Timelines::StepUISkillInfoShow>(skill, true));
}

void TaskBattleDeployCindralEntities::OnBtnSkillPointerExit(Data::ISkill* /*skill*/)
{
    AppendStep(std::make_shared<Timelines::StepUISkillInfoHide>());
}

// Hovering an entry in the turn order moves the camera to its unit and marks it. Entries that are
// not tied to a controllable unit are ignored and leave the earlier hover in place.
void TaskBattleDeployCindralEntities::OnTimelineTurnEntityPointerEnter(ITurnEntity* entry)
{
    auto* controllable = dynamic_cast<TurnEntityControllable*>(entry);
    Entities::INodeControllable* unit = controllable ? controllable->NodeControllable() : nullptr;
    if (!unit) return;
    // An enter may arrive without an exit for the previous entry, so that one's marker, health and
    // text are cleared first.
    EndTurnEntityHover();
    auto centre = std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(), unit->GetCenterPosition(), 0.0f);
    centre->SetInstant();
    AppendStep(centre);
    // Blue marks a unit on Cindral's side, red another one. Either marker may be null when the
    // library has no template, and the rest of the hover still works.
    Effects::VFX* effect = Entities::INodePlayerExtensions::IsCindral(unit) ? vfxTurnEntityHoverBlue : vfxTurnEntityHoverRed;
    if (effect) {
        effect->SetPosition(unit->GetCenterPosition(), glm::vec3(0.0f), true);
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(effect->GetGameObject()));
    }
    if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(destroyable, -1.0f));
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(destroyable, -1.0f);
        text->SetLine1(destroyable->GetName(), Entities::ColorConstant::msgActionStandard);
        AppendStep(text);
    }
    // Assigned last, because EndTurnEntityHover above resets it; the next exit or enter uses it to
    // find what to hide.
    lastNodeTurnEntityHover = unit;
}

void TaskBattleDeployCindralEntities::OnTimelineTurnEntityPointerExit(ITurnEntity* /*entry*/)
{
    EndTurnEntityHover();
}

// Hides both markers instead of tracking which one was shown. A cast from null gives null, so
// calling this with nothing hovered only repeats the hiding, and Deactivate can call it without a
// test.
void TaskBattleDeployCindralEntities::EndTurnEntityHover()
{
    for (Effects::VFX* effect : {vfxTurnEntityHoverRed, vfxTurnEntityHoverBlue}) {
        if (effect && effect->GetGameObject()) effect->GetGameObject()->SetActive(false);
    }
    if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(lastNodeTurnEntityHover)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(destroyable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(destroyable));
    }
    lastNodeTurnEntityHover = nullptr;
}

// Wires and unwires the same list of handlers, so an added delegate has its matching removal in
// the same line. The flag makes a repeated call do nothing; wiring twice could make one click
// place or remove twice. A handler added to the class belongs here to be covered by both
// directions.
void TaskBattleDeployCindralEntities::Subscribe(bool add)
{
    if (add == subscribed) return;
    using Self = TaskBattleDeployCindralEntities;
    namespace D = Brasswick::Delegates;
    if (auto* ui = Deploying<UI::InputInterpreterUI>()) ui->OnBtnNodePlayableClicked.Wire(add, D::Delegate<Entities::INodePlayable*>{this, &Self::OnBtnNodePlayableClicked});
    if (auto* destroyables = Deploying<UI::InputInterpreterINodeDestroyable>()) {
        destroyables->OnHovered.Wire(add, D::Delegate<Entities::INodeDestroyable*>{this, &Self::OnHoveredDestroyable});
    }
    if (auto* buttons = Deploying<UI::InputInterpreterUISpawnCindral>()) {
        buttons->OnBtnValidateSpawn.Wire(add, D::Delegate<>{this, &Self::OnStartBattle});
        buttons->OnBtnRemoveTroop.Wire(add, D::Delegate<>{this, &Self::OnRemoveTroop});
    }
    if (auto* actions = Deploying<UI::InputInterpreterUINodeControllableAction>()) {
        actions->OnBtnSkillPointerEnter.Wire(add, D::Delegate<Data::ISkill*>{this, &Self::OnBtnSkillPointerEnter});
        actions->OnBtnSkillPointerExit.Wire(add, D::Delegate<Data::ISkill*>{this, &Self::OnBtnSkillPointerExit});
        actions->OnTimelineTurnEntityPointerEnter.Wire(add, D::Delegate<ITurnEntity*>{this, &Self::OnTimelineTurnEntityPointerEnter});
        actions->OnTimelineTurnEntityPointerExit.Wire(add, D::Delegate<ITurnEntity*>{this, &Self::OnTimelineTurnEntityPointerExit});
    }
    if (auto* playables = Deploying<UI::InputInterpreterINodePlayable>()) {
        playables->OnPrev.Wire(add, D::Delegate<>{this, &Self::EventPrevPlayable});
        playables->OnNext.Wire(add, D::Delegate<>{this, &Self::EventNextPlayable});
        playables->OnUndeploy.Wire(add, D::Delegate<>{this, &Self::OnUndeploy});
        playables->OnHovered.Wire(add, D::Delegate<Entities::INodePlayable*>{this, &Self::OnHoveredPlayable});
        playables->OnSelected.Wire(add, D::Delegate<Entities::INodePlayable*>{this, &Self::OnSelectedPlayable});
    }
    if (auto* cells = Deploying<UI::InputInterpreterGridNode>()) {
        cells->OnHovered.Wire(add, D::Delegate<Grids::GridNode*>{this, &Self::OnHovered});
        cells->OnSelected.Wire(add, D::Delegate<Grids::GridNode*>{this, &Self::OnSelected});
    }
    subscribed = add;
}

// Opens the phase's input and camera. What it changes is handed back in Deactivate, so a new
// setting here needs its counterpart there.
void TaskBattleDeployCindralEntities::Activate()
{
    active = true;
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraSetState>(BattleManager::ContainerCamera(), MOD::REINFORCEMENT));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSoundZoom));
    Subscribe(true);
    if (auto* playables = Deploying<UI::InputInterpreterINodePlayable>()) {
        // Ties the unit interpreter to the units offered for this deployment; Deactivate clears
        // this again.
        playables->SetConstraints(UI::InputInterpreterINodePlayable::Units(spawnablePlayables.begin(), spawnablePlayables.end()));
        playables->SetLayerMask(Brasswick::Rendering::Engine3DLayer::GetLayerMask(Brasswick::Rendering::EngineConfig::ENGINE_LAYERS::GameObj));
    }
    // Has to come after Subscribe, or the handlers would miss the hover that this raises.
    if (auto* mouse = Deploying<UI::InputInterpreterMouse>()) mouse->TriggerOnCursorMoving();
    AddAction(Hub::ObjectiveBattle::GetCurrentActiveAction());
}

// Hands the input, camera and displays back. Execute calls it before the spawn pass and it may be
// called again later; the active flag lets only the first call after an Activate act.
void TaskBattleDeployCindralEntities::Deactivate()
{
    if (!active) return;
    active = false;
    Blackbox::BlackboxManager::Deactivate(SUBTASK_TYPE::LUMIVELL);
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraSetState>(BattleManager::ContainerCamera(), MOD::RESTRICTED));
    Subscribe(false);
    if (auto* playables = Deploying<UI::InputInterpreterINodePlayable>()) {
        playables->ClearConstraints();
        // An int of -1 has all bits set, so no layer is masked out any more.
        playables->SetLayerMask(-1);
    }
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    AppendStep(std::make_shared<Timelines::StepUISkillInfoHide>());
    AppendStep(std::make_shared<Timelines::StepUISkillsHide>(kSkillsHideWait));
    AppendStep(std::make_shared<Timelines::StepUICharactersUnSelect>(selectedPlayable));
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(selectedPlayable));
    EndTurnEntityHover();
    // Clears the preview only. When Execute calls this, the spending action has already been added
    // and pointsUsed keeps its value.
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(DungeonManager::GetCindral(), 0));
    if (nodePlayableHovered) AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(nodePlayableHovered));
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(highlightedGridNodes));
    // Emptied so that a later redraw does not try to hide cells that are already hidden.
    highlightedGridNodes.clear();
    AddAction(Hub::ObjectiveBattle::GetCurrentDeactiveAction());
    if (lastHoverNodeDestroyable) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastHoverNodeDestroyable));
    // The bar outlives the deployment: its clicks must no longer reach this task. It is looked
    // up again, since the mission's screens may have gone before a late deactivation.
    if (battleDeployUI && UI::UIManager::GetUI<UI::UIBattleDeploy>() == battleDeployUI) {
        battleDeployUI->HideDeleteButton();
        battleDeployUI->ReleaseHandlers();
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
