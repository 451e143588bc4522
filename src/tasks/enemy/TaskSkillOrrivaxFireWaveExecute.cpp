/*
 * Sends up to four fire waves out from the boss, one per lane marker, and burns the units they
 * cross. Execute maps occupied cells to units and then calls FireWave lane by lane; FireWave has
 * ResolveWave settle the hits before it moves the effect, and HitTarget ties each hit to the
 * movement step that brings the wave there. The waves share the cell map, the set of units already
 * claimed and the character layer counter, so the order of the lanes affects the result.
 */
#include "tasks/enemy/TaskSkillOrrivaxFireWaveExecute.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/StepGameObjectLookAt.h"
#include "blackbox/StepGameObjectTranslate.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitStep.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/NodeConfig.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/SceneObjectPath.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/DamageConstant.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFXOrrivaxFireWave.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

using Entities::NodeVexilOrrivaxFireWaveDirection;
using TimelineConfig = Blackbox::Timelines::TimelineConfig;

// Null when there is no grid manager; FireWave then ends before it appends anything.
const Grids::Grid* GroundGrid()
{
    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    return grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
}

// The boss's lane markers in the order the waves run, with their scene fields for messages.
struct Lane {
    NodeVexilOrrivaxFireWaveDirection* marker;
    const char* field;
    NodeVexilOrrivaxFireWaveDirection::DIRECTION direction;
};

// The place in this array is the index that FireWave turns into a timeline layer and a sound
// event, and it also decides which lane claims a unit first. A null marker is allowed and keeps
// its place, so the other lanes hold on to their own index.
std::array<Lane, TaskSkillOrrivaxFireWaveExecute::NB_WAVES> LanesOf(const Entities::NodeVexilOrrivax& boss)
{
    using DIRECTION = NodeVexilOrrivaxFireWaveDirection::DIRECTION;
    return {Lane{boss.fireWaveDirectionZ.Get(), "fireWaveDirectionZ", DIRECTION::Z},
            Lane{boss.fireWaveDirectionMinusZ.Get(), "fireWaveDirectionMinusZ", DIRECTION::MINUS_Z},
            Lane{boss.fireWaveDirectionX.Get(), "fireWaveDirectionX", DIRECTION::X},
            Lane{boss.fireWaveDirectionMinusX.Get(), "fireWaveDirectionMinusX", DIRECTION::MINUS_X}};
}

// The first of the marker's start objects that is not set, or none.
const char* MissingStart(const NodeVexilOrrivaxFireWaveDirection& marker)
{
    // The field's name is returned for the error message; when several are unset, only the first
    // in this order is reported.
    if (!marker.vfxStart.Get()) return "vfxStart";
    if (!marker.tile1.Get()) return "tile1";
    if (!marker.tile2.Get()) return "tile2";
    return nullptr;
}

bool IsAlongZ(NodeVexilOrrivaxFireWaveDirection::DIRECTION direction)
{
    return direction == NodeVexilOrrivaxFireWaveDirection::DIRECTION::Z ||
           direction == NodeVexilOrrivaxFireWaveDirection::DIRECTION::MINUS_Z;
}

} // namespace

// Builds the map from grid cell to unit that Claim reads. A unit is entered under each cell it
// reports, so a wave that touches one part of a large unit finds it. Without a side or its player
// the map stays empty, and the waves run without a hit.
void TaskSkillOrrivaxFireWaveExecute::CacheTargets()
{
    cachePositionTargets.clear();
    const Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const std::shared_ptr<Entities::NodePlayerData> data = side ? side->GetNodePlayerData() : nullptr;
    if (!data || !data->player) return;
    for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActiveAlive(data->player)) {
        if (!unit) continue;
        for (Grids::GridNode* cell : unit->GetGridNodes()) {
            // An entry already present is kept, so if two units report the same cell, the one
            // listed first holds it.
            if (cell) cachePositionTargets.emplace(cell, unit);
        }
    }
}

// Finds the unit on a cell and books it, giving null for a free cell and for a unit already
// booked. Cells are matched by pointer, so the lane's cells and the units' cells must come from
// the same grid. For a unit that covers both cells of a pair, the first call returns it and the
// second returns null, which keeps it from being hit twice.
Entities::INodeDestroyable* TaskSkillOrrivaxFireWaveExecute::Claim(Grids::GridNode* cell)
{
    const auto found = cachePositionTargets.find(cell);
    if (found == cachePositionTargets.end()) return nullptr;
    // A unit is burnt once per use, by the first wave front that reaches it.
    return targets.insert(found->second).second ? found->second : nullptr;
}

// Works out the whole path of a wave, with its hits, before any of it is shown. Four pairs of
// cells give three advances; a single pair or none gives no advance, and the wave stays where it
// starts.
std::vector<TaskSkillOrrivaxFireWaveExecute::Advance> TaskSkillOrrivaxFireWaveExecute::ResolveWave(
    const NodeVexilOrrivaxFireWaveDirection& marker, DIRECTION direction, const Grids::Grid& grid)
{
    std::vector<Advance> advances;
    const std::vector<NodeVexilOrrivaxFireWaveDirection::CellPair> cells = marker.GetLaneCells(grid, direction);
    // The first pair is where the wave starts; it enters the cells after it.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        Advance advance;
        advance.cell1 = cells[i].first;
        advance.cell2 = cells[i].second;
        advance.first = Claim(advance.cell1);
        advance.second = Claim(advance.cell2);
        advances.push_back(advance);
    }
    return advances;
}

Brasswick::Engine::Routine TaskSkillOrrivaxFireWaveExecute::Execute()
{
    auto* boss = dynamic_cast<Entities::NodeVexilOrrivax*>(item);
    if (!boss) {
        Brasswick::Engine::Log::Warning("[TaskSkillOrrivaxFireWaveExecute] the caster is not the star-god; no wave");
        co_return;
    }
    // Positions are read once, before the cast, so all lanes work from the same picture of the
    // field.
    CacheTargets();

    // Without a camera container only the centring is dropped; the cast and the waves go on.
    if (Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera()) {
        auto centre = std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, boss->GetCenterPosition(), CAMERA_TOLERANCE);
        centre->DisableControlCamera();
        AppendStep(centre);
    }
    AppendStep(std::make_shared<Timelines::StepINodeAnimateState>(boss, Entities::NodeConfig::TRIGGER::Special_Ability, true));
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(CAST_WAIT));
    // Empties the timeline so that no wave begins before the cast and its wait have played.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    const std::array<Lane, NB_WAVES> lanes = LanesOf(*boss);
    for (int i = 0; i < NB_WAVES; ++i) {
        const Lane& lane = lanes[static_cast<std::size_t>(i)];
        if (!lane.marker) {
            Brasswick::Engine::Log::Error("[TaskSkillOrrivaxFireWaveExecute] scene " + boss->SceneName() + ": " + lane.field +
                                          " names no fire-wave lane; that wave is skipped");
            continue;
        }
        co_yield FireWave(i, *boss, lane.marker, lane.direction);
    }
    // The loop does not empty the timeline between lanes, so waves on different layers can play
    // side by side; this wait covers them together.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // The set holds a struck unit once, however many cells it covers, so it gets one cleaning
    // step. Its entries are not null, because CacheTargets leaves null units out of the map.
    for (Entities::INodeDestroyable* target : targets) {
        AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(target->Get()));
    }
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(boss->Get()));
    // Payment comes last in this task: a caster of the wrong kind has left above without reaching
    // it, while a use whose lanes were all skipped still does.
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

Brasswick::Engine::Routine TaskSkillOrrivaxFireWaveExecute::FireWave(int index, Entities::NodeVexilOrrivax& boss,
                                                                     NodeVexilOrrivaxFireWaveDirection* marker,
                                                                     DIRECTION direction)
{
    // Tested before vfxStart is dereferenced below. An incomplete marker costs its own wave only,
    // as Execute goes on with the next lane.
    if (const char* missing = MissingStart(*marker)) {
        Brasswick::Engine::Log::Error("[TaskSkillOrrivaxFireWaveExecute] fire-wave lane " +
                                      Entities::SceneObjectPath(*marker->GetGameObject()) + ": " + missing +
                                      " is not set; that wave is skipped");
        co_return;
    }
    const Grids::Grid* grid = GroundGrid();
    if (!grid) co_return;
    const TimelineConfig::LAYER lane = TimelineConfig::GetInteractiveLayer(index);

    const Brasswick::Engine::Transform& start = marker->vfxStart->GetTransform();
    const glm::vec3 origin = start.Position();
    // The marker's local Z axis in world space; a marker turned 90 degrees about Y gives (1, 0,
    // 0). The effect faces this way but travels by direction, so the marker's rotation and its
    // lane must agree.
    const glm::vec3 forward = start.TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->orrivaxFireWave : std::string();
    auto play = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFXOrrivaxFireWave>>(path, origin, forward);
    Effects::VFXOrrivaxFireWave* effect = play->GetVfx();
    // A missing effect leaves object null, which skips the sound, the turn and the destroy step;
    // the advances and their hits are still built.
    if (!effect) {
        Brasswick::Engine::Log::Error("[TaskSkillOrrivaxFireWaveExecute] the effect library has no fire-wave effect at '" +
                                      path + "'; wave " + std::to_string(index) + " burns unseen");
    }
    // WAVE_EVENTS is read by lane index, so it needs an entry for each of the NB_WAVES lanes, in
    // the order LanesOf gives. The reverb event is the same name with the suffix added.
    const std::string event = WAVE_EVENTS[static_cast<std::size_t>(index)];
    if (effect) effect->SetFmodEvents(event, event + REVERB_SUFFIX);
    AppendStep(play, lane);
    Brasswick::Engine::GameObject* object = effect ? effect->GetGameObject() : nullptr;
    if (object) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectLookAt>(object, origin + forward), lane);

    // Units are claimed while the wave is being built, not when it arrives. A unit standing on two
    // lanes therefore goes to the lane that comes earlier in the loop, however far each wave has
    // to travel.
    const std::vector<Advance> advances = ResolveWave(*marker, direction, *grid);
    const bool alongZ = IsAlongZ(direction);
    for (const Advance& advance : advances) {
        // Only the coordinate along the lane changes, so the wave runs straight ahead from its
        // start and does not swerve to the cell's centre. From (4, 0, 2) along Z, a first cell at
        // z = 5 gives (4, 0, 5). The first cell sets the distance for both cells of the pair.
        glm::vec3 point = origin;
        if (alongZ) {
            point.z = advance.cell1->Position().z;
        } else {
            point.x = advance.cell1->Position().x;
        }
        std::vector<glm::vec3> points{point};
        std::shared_ptr<Blackbox::Steps::IStep> move = std::make_shared<Blackbox::Steps::StepGameObjectTranslate>(
            object, std::move(points), WAVE_SPEED, false, Brasswick::Engine::Ease::Linear);
        // Both hits below wait on this same step object from layers of their own, so a burn begins
        // when the wave has reached this pair of cells.
        AppendStep(move, lane);
        co_yield HitTarget(move, boss, advance.first);
        co_yield HitTarget(move, boss, advance.second);
    }
    // Placed on the wave's own layer behind its moves, so the object lasts until the final advance
    // is over.
    if (object) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(object), lane);
}

// Deals the fire damage to one unit and does nothing for null, which is what an advance holds for
// a cell without a newly claimed unit. The wait for the wave goes first on the unit's layer and
// the steps of the hit follow it there.
Brasswick::Engine::Routine TaskSkillOrrivaxFireWaveExecute::HitTarget(std::shared_ptr<Blackbox::Steps::IStep> move,
                                                                      Entities::NodeVexilOrrivax& boss,
                                                                      Entities::INodeDestroyable* target)
{
    if (!target) co_return;
    const TimelineConfig::LAYER lane = TimelineConfig::GetCharacterLayer(indexLayerCharacter);
    // Counted per unit struck, not per call, and kept in a member, so the numbering runs on from
    // one wave to the next instead of starting again at each lane.
    ++indexLayerCharacter;
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitStep>(std::move(move)), lane);

    const Entities::NodeVexilOrrivaxData& record = boss.OrrivaxRecord();
    // Authored the wrong way round, the range still reads lowest first.
    const int low = std::min(record.minDamageFireWave, record.maxDamageFireWave);
    // A record with 30 as its minimum and 10 as its maximum gives low 10 and high 30. The range
    // comes from the boss's record, not from the skill passed to the hit below.
    const int high = std::max(record.minDamageFireWave, record.maxDamageFireWave);
    auto info = std::make_shared<Grids::TargetDestroyableInfo>(&boss, target);
    std::vector<std::shared_ptr<const Grids::IHitInfoDamage>> damages{
        std::make_shared<Grids::HitInfoDamage>(low, high, Grids::DamageConstant::DAMAGE_TYPE::HEALTH_PHYSICAL)};
    info->OverrideDamages(std::move(damages));
    std::shared_ptr<const Grids::IHitInfo> hit = std::make_shared<Grids::HitInfoFlatDamage>(std::move(info));
    // The burnt unit stands as its own killer.
    auto* killer = dynamic_cast<Entities::INodePlayer*>(target);
    using EVENT = Entities::NodeConfig::EVENT;
    // The cast above leaves killer null when the unit is not an INodePlayer. Both event arguments
    // are None; the wait step above sets the moment of the hit.
    auto damage = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
        target, killer, std::move(hit), GetSkill(), EVENT::None, UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{},
        EVENT::None);
    // Has to be set before the task runs, so that its steps land behind the wait on this layer; on
    // another layer they would not be held back by it.
    damage->SetStepLayer(lane);
    std::shared_ptr<Blackbox::Tasks::ITask> task = std::move(damage);
    co_yield Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
