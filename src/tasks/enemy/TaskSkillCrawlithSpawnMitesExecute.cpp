/*
 * Lays a swarm beside the caster by mixing awaited tasks with steps queued on the timeline. The
 * swarm entity is first spawned with a member count of zero, then its member models are made here,
 * hidden, and each gets a lane of steps that shows it, moves it to its slot and starts its
 * animation. The base Execute, which pays for the use, comes only after those lanes are queued, so
 * each earlier co_return leaves the skill unpaid. Callbacks run later than the code that queues
 * them, so they hold object references and look the model up again.
 */
#include "tasks/enemy/TaskSkillCrawlithSpawnMitesExecute.h"

#include "actions/ActionGridNodeWalkable.h"
#include "actions/ActionINodeTeleport.h"
#include "actions/ActionNodeMiteAddModel.h"
#include "actions/ActionNodeMiteSetMaxLife.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepCallback.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepTransformReparent.h"
#include "blackbox/StepWaitFrame.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/IEntityControllable.h"
#include "entities/INodeExtension.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/VexilMite.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/ListExtensions.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/RotateMode.h"
#include "platform/tweens/Tweens.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDialogCrawlithSpawn.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/interactive/SpawnerRelease.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepNodeMitesExitCrawlith.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Blackbox::Timelines::TimelineConfig;
using LAYER = TimelineConfig::LAYER;
using SUB_LAYER = TimelineConfig::SUB_LAYER;

constexpr const char* kWho = "TaskSkillCrawlithSpawnMitesExecute";

// The member's animation controller, found among its children; null when it has none.
Brasswick::Engine::Animator* MemberAnimator(GameObject* member)
{
    // A null member gives a null result, so callers may pass a reference's Get() straight in. The
    // animator held by the 3D model component is preferred; the general search among the children
    // is used only when that component is missing or holds none.
    if (!member) return nullptr;
    auto* part = member->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    if (Brasswick::Engine::Animator* animator = part ? part->Animator() : nullptr) return animator;
    return member->GetComponentInChildren<Brasswick::Engine::Animator>(true);
}

// The walkable cells around the caster's footprint.
std::vector<Grids::GridNode*> WalkableOutline(const Entities::INode* caster)
{
    // Null cells and cells that are not walkable are dropped. An empty result is what makes
    // Execute end before it queues anything.
    std::vector<Grids::GridNode*> cells;
    for (Grids::GridNode* cell : Entities::INodeExtension::GetOutlineGridNodes(caster, false, nullptr)) {
        if (cell && cell->Walkable()) cells.push_back(cell);
    }
    return cells;
}

// How errors name the caster's content: its definition and its template file.
std::string ContentOf(Entities::INode& caster)
{
    // A caster that is not a NodeControllable, or whose record has no definition, still gives
    // printable text, so the error can be logged for any node.
    auto* unit = dynamic_cast<Entities::NodeControllable*>(&caster);
    const Entities::EntityControllableDataBase* definition = unit ? unit->Record().GetDefinition() : nullptr;
    if (!definition) return "(no definition)";
    return definition->Describe() + ", template 'templates/" + definition->resourcesPrefabPath + ".json'";
}

} // namespace

Brasswick::Engine::Transform* TaskSkillCrawlithSpawnMitesExecute::SpawnPoint(Entities::INode& caster)
{
    Brasswick::Rendering::NodeRenderer3D* renderer = caster.GetNodeRenderer();
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(SPAWN_POINT) : nullptr;
    // The renderer's own transform does not count as a found point: it goes through the same error
    // and fallback as a null one. The result can still be null, when there is no renderer
    // transform and no game object, so callers must check it.
    if (point && point != renderer->GetTransform()) return point;
    Brasswick::Engine::Log::Error(std::string("[") + kWho + "] " + Config::NodeName::Of(&caster) + " (" + ContentOf(caster) +
                                  ") has no point \"" + SPAWN_POINT + "\"; its swarm members leave from " +
                                  (renderer ? "its model's own node" : "its object"));
    if (renderer && renderer->GetTransform()) return renderer->GetTransform();
    Entities::Node* node = caster.Get();
    GameObject* object = node ? node->GetGameObject() : nullptr;
    return object ? &object->GetTransform() : nullptr;
}

Brasswick::Engine::Routine TaskSkillCrawlithSpawnMitesExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    Entities::INodeSkillable* caster = item;
    Entities::Node* casterNode = caster ? caster->Get() : nullptr;
    if (!casterNode || !casterNode->GetGameObject()) co_return;

    // Nowhere to lay a swarm: nothing is shown and the skill stays unpaid.
    std::vector<Grids::GridNode*> cells = WalkableOutline(caster);
    if (cells.empty()) {
        Brasswick::Engine::Log::Warning(std::string("[") + kWho + "] " + Config::NodeName::Of(caster) +
                                        " has no walkable cell around it; no swarm is laid");
        co_return;
    }
    // Shuffling and then taking the front picks one walkable cell at random.
    Brasswick::Utils::ListExtensions::Shuffle(cells);
    Grids::GridNode* cell = cells.front();
    const glm::vec3 destination = cell->Position();
    const glm::vec3 centre = caster->GetCenterPosition();
    // The look target is the cell mirrored through the caster's centre, which turns its back to
    // the cell. With the centre at (2, 0, 2) and the cell at (3, 0, 2), the offset is (1, 0, 0)
    // and the caster looks at (1, 0, 2).
    AppendStep(AbilitySteps::LookAt(caster, centre - (destination - centre), false, false));

    const auto config = Interactive::Tasks::SpawnerRelease::MissionConfig(kWho);
    const std::shared_ptr<Entities::IEntityControllable> entity = config ? config->CreateMiteTrapEntity() : nullptr;
    const auto mite = std::dynamic_pointer_cast<Entities::VexilMite>(entity);
    // Covers both a missing deployment and one of another kind, as the cast gives null for either;
    // only the second is logged here. The turn away from the cell is already queued, but nothing
    // has been spawned or paid.
    if (!mite) {
        if (entity) Brasswick::Engine::Log::Warning(std::string("[") + kWho + "] the swarm-trap deployment is not a swarm; nothing is laid");
        co_return;
    }

    // Only this kind of caster has the dialog. Waiting for an empty timeline afterwards lets the
    // steps queued so far, the turn included, finish before the laying begins.
    if (dynamic_cast<Entities::NodeVexilSpindrelCrawlith*>(caster)) {
        std::shared_ptr<Blackbox::Tasks::ITask> dialog = std::make_shared<Battle::Tasks::TaskBattleDialogCrawlithSpawn>(caster);
        co_yield Task::Execute(std::move(dialog));
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    }

    // Spawned without a member model; the members come out of the caster below.
    entity->Reset();
    // The count is read after Reset, so it is the value Reset leaves. It is held at zero only
    // while the spawn task runs, which keeps the spawn from bringing its own members, and is put
    // back straight after.
    const int configured = mite->number;
    mite->number = 0;
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::crawlithSpawnMite, caster));
    std::shared_ptr<Blackbox::Tasks::ITask> spawn =
        std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(entity, destination, nullptr, true, nullptr);
    co_yield Task::Execute(std::move(spawn));

    // The node is read from the entity only once the spawn task has been awaited. A null node or
    // one of another type leaves swarm null, and the record then stays null too.
    auto* swarm = dynamic_cast<Entities::NodeMites*>(entity->GetNode());
    const auto record = swarm ? std::dynamic_pointer_cast<Entities::NodeMitesData>(swarm->Data()) : nullptr;
    // Restored ahead of the check below, so the entity gets its configured count back even when
    // the spawn produced no usable node.
    mite->number = configured;
    if (!swarm || !record || !swarm->GetGameObject()) {
        Brasswick::Engine::Log::Error(std::string("[") + kWho + "] the laid swarm has no node or record");
        co_return;
    }
    // The spawn saw a count of zero, so the configured number has to be written into the record by
    // hand.
    record->initialNumber = configured;
    Brasswick::Utils::CustomWaitForNextFrame nextFrame;
    co_yield nextFrame;

    AddAction(std::make_shared<Actions::ActionNodeMiteSetMaxLife>(swarm));
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(swarm, destination, true));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(swarm->GetGameObject()));
    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const Grids::Grid* ground = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    // The chosen cell comes from the caster's outline, so the cell of the 1x1 grid at the same
    // position is looked up for the walkability change. The outline cell stands in when the
    // manager, the grid or the node is missing.
    Grids::GridNode* groundCell = ground ? ground->GetNode(destination) : nullptr;
    AddAction(std::make_shared<Actions::ActionGridNodeWalkable>(groundCell ? groundCell : cell, false, false));

    AppendStep(AbilitySteps::Trigger(caster, NodeConfig::TRIGGER::Laying));
    // The lanes below open with a wait on the default layer, so the members come out after this
    // animation event and not as soon as the laying is triggered.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(casterNode, NodeConfig::EVENT::Spawn_Mite));

    // Looked up once and shared by all members. If it is null, the callback below leaves each
    // member where it was instantiated.
    Brasswick::Engine::Transform* exitPoint = SpawnPoint(*caster);
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    GameObject* pivot = swarm->GetPivot() ? swarm->GetPivot() : swarm->GetGameObject();
    if (swarm->prefabMite.empty()) {
        Brasswick::Engine::Log::Error(std::string("[") + kWho + "] swarm " + Config::NodeName::Of(swarm) +
                                      " has no member template; it is laid without members");
    }
    // At most four members, i from 0 to 3, each on the character layer of its own index. A missing
    // slot or a failed model breaks out of the loop only: members already queued still come out,
    // and the skill is still paid and the swarm still joins the turn order.
    for (int i = 0; i < MEMBERS && !swarm->prefabMite.empty(); ++i) {
        const LAYER lane = TimelineConfig::GetCharacterLayer(i);
        // The slot follows the swarm's own member count, not i, so the two must not be treated as
        // the same number.
        const int slotIndex = swarm->GetMitesCount();
        const Entities::NodeMites::MitePosition* slot = swarm->GetPosition(slotIndex);
        GameObject* anchor = slot ? slot->position.Get() : nullptr;
        if (!anchor) {
            Brasswick::Engine::Log::Error(std::string("[") + kWho + "] swarm " + Config::NodeName::Of(swarm) + " has no slot " +
                                          std::to_string(slotIndex) + "; no further member comes out");
            break;
        }
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(LAYER::DEFAULT, SUB_LAYER::DEFAULT), lane,
                   SUB_LAYER::DEFAULT);

        GameObject* model = app ? app->Scenes().Instantiate(swarm->prefabMite, pivot) : nullptr;
        if (!model) {
            Brasswick::Engine::Log::Error(std::string("[") + kWho + "] swarm " + Config::NodeName::Of(swarm) +
                                          " could not make a member from its template '" + swarm->prefabMite + "'");
            break;
        }
        // The model exists from here on, but its steps play later. It stays hidden with its
        // animator off until its lane reaches it, otherwise it would be seen at the swarm's pivot
        // before coming out.
        model->SetActive(false);
        if (Brasswick::Engine::Animator* animator = MemberAnimator(model)) animator->SetEnabled(false);
        auto member = std::make_shared<ObjectRef<GameObject>>(model);
        auto from = std::make_shared<ObjectRef<Brasswick::Engine::Transform>>(exitPoint);

        // Shows the member and places it at the exit point in one callback, so it is not displayed
        // elsewhere in between. The model may be gone by the time this runs, in which case nothing
        // is done.
        AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([member, from, destination] {
                       GameObject* made = member->Get();
                       if (!made) return;
                       made->SetActive(true);
                       Brasswick::Engine::Transform& transform = made->GetTransform();
                       if (const Brasswick::Engine::Transform* point = from->Get()) transform.SetPosition(point->Position());
                       const glm::vec3 position = transform.Position();
                       // The target takes the member's own height, so it turns without tilting:
                       // from (1, 2, 1) towards a cell at (3, 0, 1) it looks at (3, 2, 1).
                       // Directly above the cell both points are equal and give no direction, so
                       // the turn is skipped.
                       const glm::vec3 facing(destination.x, position.y, destination.z);
                       if (facing != position) transform.LookAt(facing);
                   }),
                   lane, SUB_LAYER::DEFAULT);

        AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>(), lane, SUB_LAYER::DEFAULT);
        auto join = std::make_shared<Actions::ActionNodeMiteAddModel>(swarm, model);
        // AddAction is given no lane here, so the lane travels as a parameter of the action.
        join->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER, lane);
        AddAction(std::move(join));
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>(), lane, SUB_LAYER::DEFAULT);

        // Read while the lane is being built, not when the exit step plays.
        const glm::vec3 slotPosition = anchor->GetTransform().Position();
        AppendStep(std::make_shared<Timelines::StepNodeMitesExitCrawlith>(swarm, member, slotPosition, 0.0f), lane, SUB_LAYER::DEFAULT);
        AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(&model->GetTransform(), &anchor->GetTransform(), false),
                   lane, SUB_LAYER::DEFAULT);
        // Queued after the reparenting, so the member already hangs under its slot when its
        // animator comes on and its rotation settles to zero over 0.2 s.
        AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([member] {
                       GameObject* made = member->Get();
                       if (!made) return;
                       if (Brasswick::Engine::Animator* animator = MemberAnimator(made)) animator->SetEnabled(true);
                       Brasswick::Engine::Tweens::Rotate(made->GetTransform(), glm::vec3(0.0f), SETTLE_ROTATION_DURATION,
                                                         Brasswick::Engine::RotateMode::Shortest, true);
                   }),
                   lane, SUB_LAYER::DEFAULT);
        // Played once for the whole swarm, with the first member, and attached to the caster
        // instead of the member.
        if (i == 0) {
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(EXIT_SOUND, casterNode->GetGameObject(), 0.0f));
        }
        // Needs no check of its own, because MemberAnimator returns null for a model that is gone.
        AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([member] {
                       if (Brasswick::Engine::Animator* animator = MemberAnimator(member->Get())) animator->SetTrigger(AWAKE_END_TRIGGER);
                   }),
                   lane, SUB_LAYER::DEFAULT);
    }

    // The same action as before the laying, added again now that the member joins have been added.
    AddAction(std::make_shared<Actions::ActionNodeMiteSetMaxLife>(swarm));
    AppendStep(AbilitySteps::Trigger(caster, NodeConfig::TRIGGER::Laying_End));
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(casterNode));

    // The use is paid here, once a swarm node is known to exist. Moving this call up would charge
    // for a laying that can still end early.
    co_yield TaskINodeSkillableSkillExecute::Execute();

    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(swarm, true, true);
    co_yield Task::Execute(std::move(refresh));
    std::shared_ptr<Blackbox::Tasks::ITask> look = std::make_shared<Battle::Tasks::TaskUnitsLookAtClosestEnemies>(LOOK_DEGREES_PER_SECOND);
    co_yield Task::Execute(std::move(look));

    AppendStep(AbilitySteps::Wait(JOIN_WAIT));
    Interactive::Tasks::SpawnerRelease::JoinTurnOrder(*this, swarm, kWho);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
