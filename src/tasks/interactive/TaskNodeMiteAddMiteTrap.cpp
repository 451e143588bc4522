/*
 * Brings new members out of a trap in two stages: an optional walk onto the trap's cell, then an
 * exit sequence spread over several lanes. The walk is yielded to as a state refresh, after which
 * the swarm and trap are resolved again and the number of members is cut to the room left. The
 * task's own lane carries the opening, the sounds and the closing, while each member has a lane of
 * its own for its exit. The models are made while the task runs, not in a step, so actions and
 * steps receive real objects. Count, slots and parents must therefore be right at queuing time.
 */
#include "tasks/interactive/TaskNodeMiteAddMiteTrap.h"

#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "actions/ActionINodeSkillableMoveEndedFactory.h"
#include "actions/ActionINodeSkillableMoveFactory.h"
#include "actions/ActionNodeMiteAddModel.h"
#include "actions/ActionNodeMiteSetMaxLife.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepCallback.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepTransformReparent.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitFrame.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/StepWaitLayer.h"
#include "blackbox/TimelineConfig.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementSpeed.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesTrap.h"
#include "entities/NodeTraversalProvider.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "timelines/StepNodeMitesExitTrap.h"
#include "timelines/StepNodeRenderer3DAnimationState.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Blackbox::Timelines::TimelineConfig;

// A member made from the swarm's template under its pivot, half a unit below its centre; null
// when the template cannot be made (an error names the swarm).
GameObject* MakeMember(Entities::NodeMites& mites)
{
    // An empty template, no application and no parent object all lead to the one error below.
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    GameObject* pivot = mites.GetPivot() ? mites.GetPivot() : mites.GetGameObject();
    GameObject* model = app && pivot && !mites.prefabMite.empty() ? app->Scenes().Instantiate(mites.prefabMite, pivot) : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error("TaskNodeMiteAddMiteTrap: swarm " + Config::NodeName::Of(&mites) +
                                      " could not make a member from its template '" + mites.prefabMite + "'");
        return nullptr;
    }
    // Starts the member EXIT_DEPTH below its parent's origin, at local (0, -0.5, 0), so that it
    // has a way to climb.
    model->GetTransform().SetLocalPosition(glm::vec3(0.0f, -TaskNodeMiteAddMiteTrap::EXIT_DEPTH, 0.0f));
    model->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->SetActive(true);
    return model;
}

// The slot's place in the member's parent space (the pivot the member is made under).
glm::vec3 SlotLocalPosition(const GameObject& member, const GameObject& slot)
{
    // The exit step takes a local destination, so the slot's world position is converted into the
    // space of the member's current parent. When that parent is the slot itself, the result is (0,
    // 0, 0). Without a parent, local and world space are the same.
    const Brasswick::Engine::Transform* parent = member.GetTransform().Parent();
    const glm::vec3 world = slot.GetTransform().Position();
    return parent ? parent->InverseTransformPoint(world) : world;
}

} // namespace

TaskNodeMiteAddMiteTrap::TaskNodeMiteAddMiteTrap(Entities::NodeMites* mite, Entities::NodeMitesTrap* trap, int number)
    : TaskItem(mite), swarm(mite), trap(trap), number(number)
{
}

Brasswick::Engine::Routine TaskNodeMiteAddMiteTrap::Execute()
{
    Entities::NodeMites* mites = swarm.Get();
    Entities::NodeMitesTrap* held = trap.Get();
    if (!mites || !held) co_return;
    Grids::GridNode* trapCell = held->GetGridNode();
    Grids::GridNode* swarmCell = mites->GetGridNode();
    if (!trapCell || !swarmCell) {
        Brasswick::Engine::Log::Warning("TaskNodeMiteAddMiteTrap: swarm " + Config::NodeName::Of(mites) +
                                        " or its trap is off the grid; no member comes out");
        co_return;
    }
    // start and end are set only when the swarm stands on another cell; left null, they make the
    // block below skip the walk. A swarm that cannot move ends the task here, before the trap's
    // opening is queued.
    if (swarmCell != trapCell) {
        if (!Config::SearchINodeSkillableConstraints::CanMove(mites)) co_return;
        start = swarmCell;
        end = trapCell;
    }

    if (start && end) {
        // The walk onto the trap. A route that does not reach the trap's cell would bring members
        // "out of the trap" to a swarm standing elsewhere: the trap stays shut instead.
        Grids::GridPath path = Grids::GridPath::CalculatePath(mites->GetTraversalProvider(), start->GetGrid(), start, end);
        const std::vector<Grids::GridNode*>& cells = path.GetPath();
        const std::vector<glm::vec3>* points = path.GetVectorPath();
        if (cells.empty() || cells.back() != end || !points || points->empty()) co_return;
        const float speed = mites->GetAttributes().GetValue<Data::AttributeMovementSpeed>();
        const std::vector<glm::vec3> route = *points;
        AddAction(std::make_shared<Actions::ActionINodeSkillableMoveBeganFactory>(mites));
        // The first point is where the walk begins, so it gets no move: points A, B and C give
        // moves to B and C between the began and ended actions. The comparison is by value, not by
        // position in the list.
        for (const glm::vec3& point : route) {
            if (point != route.front()) AddAction(std::make_shared<Actions::ActionINodeSkillableMoveFactory>(mites, point, speed));
        }
        AddAction(std::make_shared<Actions::ActionINodeSkillableMoveEndedFactory>(mites));
        std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(mites, true, false);
        co_yield Task::Execute(std::move(refresh));
    }

    // The task may have been suspended during the walk, so the pointers taken before it are not
    // reused; either object may have gone meanwhile.
    mites = swarm.Get();
    held = trap.Get();
    if (!mites || !held) co_return;
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs a range that is not
    // reversed. With 2 members present and 3 asked for, 4 - 2 leaves 2. If ClampCount then allows
    // only 3 in all, the next limit lowers that to 1. A negative request becomes 0 and ends the
    // task.
    number = std::clamp(number, 0, std::max(0, NB_MAX_MITES - mites->GetMitesCount()));
    // Never a member past the swarm's slots.
    number = std::min(number, std::max(0, mites->ClampCount(NB_MAX_MITES) - mites->GetMitesCount()));
    if (number == 0) co_return;
    if (mites->prefabMite.empty()) {
        Brasswick::Engine::Log::Error("TaskNodeMiteAddMiteTrap: swarm " + Config::NodeName::Of(mites) +
                                      " has no member template; no member comes out");
        co_return;
    }

    // The lane this task's own steps go to; the members' lanes use it below to wait for what is
    // queued there.
    const LAYER ownLayer = GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER);
    const SUB_LAYER ownSubLayer = GetParam<SUB_LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_SUB_LAYER);
    Brasswick::Rendering::NodeRenderer3D* trapModel = held->GetNodeRenderer();
    // Queued once, ahead of all the members, and followed by OPEN_WAIT so that the trap has 1 s to
    // open before the first exit.
    AppendStep(std::make_shared<Timelines::StepNodeRenderer3DAnimationState>(trapModel, OPEN_TRIGGER, false));
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(OPEN_WAIT));

    int added = 0;
    for (int index = 0; index < number; ++index) {
        // index counts the members of this run and slotIndex those of the swarm. With 2 members
        // already present, the first pass has index 0 for its lane and delays, but slotIndex 2 for
        // its place.
        const LAYER lane = TimelineConfig::GetCharacterLayer(index);
        const int slotIndex = mites->GetMitesCount();
        const Entities::NodeMites::MitePosition* slot = mites->GetPosition(slotIndex);
        GameObject* anchor = slot ? slot->position.Get() : nullptr;
        // Stops the loop but keeps what earlier passes queued; added holds the number of members
        // that did come out.
        if (!anchor) {
            Brasswick::Engine::Log::Error("TaskNodeMiteAddMiteTrap: swarm " + Config::NodeName::Of(mites) + " has no slot " +
                                          std::to_string(slotIndex) + "; no further member comes out");
            break;
        }
        // Lanes run side by side, so the member's lane has to be tied to the task's lane first;
        // otherwise its exit would not be held back by the trap's opening.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(ownLayer, ownSubLayer), lane, SUB_LAYER::DEFAULT);
        GameObject* model = MakeMember(*mites);
        if (!model) break;
        // It settles into its slot as it comes out: the slot is its parent from the start.
        model->GetTransform().SetParent(&anchor->GetTransform(), true);
        auto member = std::make_shared<ObjectRef<GameObject>>(model);

        AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>(), lane, SUB_LAYER::DEFAULT);
        // The action is given the member's lane, so the steps it brings do not land on the task's
        // own lane among the sounds.
        auto join = std::make_shared<Actions::ActionNodeMiteAddModel>(mites, model);
        join->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER, lane);
        AddAction(std::move(join));
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>(), lane, SUB_LAYER::DEFAULT);

        const glm::vec3 destination = SlotLocalPosition(*model, *anchor);
        // Staggers the exits: members 0, 1 and 2 get delays of 0, 0.5 and 1.0 s.
        const float exitDelay = EXIT_DELAY_STEP * static_cast<float>(index);
        AppendStep(std::make_shared<Timelines::StepNodeMitesExitTrap>(mites, member, destination, exitDelay), lane, SUB_LAYER::DEFAULT);

        auto sound = std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(EXIT_SOUND, held->GetGameObject(), 0.0f);
        // The sounds have a shorter interval and a head start of their own: 0.25, 0.65 and 1.05 s
        // for members 0, 1 and 2. They are attached to the trap and queued without a lane
        // argument, unlike the member's other steps.
        sound->SetDelay(SOUND_DELAY_STEP * static_cast<float>(index) + SOUND_DELAY_FIRST);
        AppendStep(sound);

        // Runs after the exit step on the same lane, and looks the member up again because its
        // object may have been destroyed by then.
        AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([member] {
                       GameObject* made = member->Get();
                       auto* part = made ? made->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true) : nullptr;
                       Brasswick::Engine::Animator* animator =
                           part ? part->Animator() : (made ? made->GetComponentInChildren<Brasswick::Engine::Animator>(true) : nullptr);
                       if (animator) animator->SetTrigger(AWAKE_END_TRIGGER);
                   }),
                   lane, SUB_LAYER::DEFAULT);
        AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(&model->GetTransform(), &anchor->GetTransform(), true),
                   lane, SUB_LAYER::DEFAULT);
        ++added;
    }
    // Also keeps added - 1 below from becoming -1, which belongs to no member's lane.
    if (added == 0) co_return;

    // Holds the task's lane until the last member's lane is through: with 3 added, that is the
    // lane of index 2, the one with the longest exit delay. The closing step comes after this
    // wait, so the trap does not shut on a member still crawling out.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLayer>(TimelineConfig::GetCharacterLayer(added - 1), SUB_LAYER::DEFAULT));
    // Placed after the loop, so the maximum is worked out once for the whole group and not again
    // for each member.
    AddAction(std::make_shared<Actions::ActionNodeMiteSetMaxLife>(mites));
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>());
    AppendStep(std::make_shared<Timelines::StepNodeRenderer3DAnimationState>(trapModel, CLOSE_TRIGGER, true));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
