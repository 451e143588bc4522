/*
 * Spawns the overlord, gives it its grid place, refreshes its state and enters it in the turn
 * order, with a staged entrance around this when the room has both a cutscene and a walk. Execute
 * settles that choice once, in show, and StartTimeline and EndTimeline bracket the staged form.
 * The walk passes through three stages that must run in order: LoadFields keeps the authored
 * object paths, ResolvePaths turns them into transform references, and GetPath reads their world
 * positions when the task runs.
 */
#include "tasks/battle/TaskVelkhorAwakening.h"

#include "actions/ActionINodeTeleport.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepGameObjectTeleport.h"
#include "blackbox/StepPlayableDirectorEvaluate.h"
#include "blackbox/StepPlayableDirectorPlay.h"
#include "blackbox/StepShaderGlobalFloat.h"
#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementSpeed.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/camera/CameraContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/tweens/Ease.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleTimelineStart.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/Room.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepINodeMove.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"
#include "timelines/StepUICinematicHide.h"
#include "timelines/StepUICinematicShow.h"
#include "timelines/StepUIContainerBattleHide.h"
#include "timelines/StepUIContainerBattleShow.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUIContainerCommunShow.h"
#include "timelines/StepUIHUDContainerBattleHide.h"
#include "timelines/StepUIHUDContainerBattleShow.h"
#include "timelines/StepUIHUDContainerExploHide.h"
#include "timelines/StepUIHUDContainerExploShow.h"

#include <optional>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

namespace Engine = Brasswick::Engine;
using namespace Blackbox::Steps;
using namespace Timelines;
using TRIGGER = Entities::NodeConfig::TRIGGER;

// Taken from TaskBattleTimelineStart so that both tasks drive the same shader global.
constexpr const char* CINEMATIC_MODE = TaskBattleTimelineStart::CINEMATIC_MODE;

Engine::GameObject* RigObject()
{
    Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
    return rig ? rig->GetGameObject() : nullptr;
}

// Only logs; the caller decides whether to go on. In Execute a missing overlord ends the task,
// while a missing walk or cutscene only drops the show.
void ContentError(const char* field, const std::string& problem)
{
    const Exploration::Room* room = BattleManager::room;
    Engine::Log::Error("[TaskVelkhorAwakening] room '" + (room ? room->Describe() : std::string("(none)")) + "': field '" +
                       field + "': " + problem + "; the overlord joins without its awakening");
}

} // namespace

TaskVelkhorAwakening::TaskVelkhorAwakening() = default;
TaskVelkhorAwakening::~TaskVelkhorAwakening() = default;

// A reference that no longer leads to a transform is skipped, so three authored points with the
// middle one missing give a walk of two. An empty result turns the show off.
std::vector<glm::vec3> TaskVelkhorAwakening::GetPath() const
{
    std::vector<glm::vec3> points;
    for (const auto& point : walkPath) {
        if (const Engine::Transform* transform = point.Get()) points.push_back(transform->Position());
    }
    return points;
}

// Needs a non-null cutscene, which show guarantees. It only appends steps, so the yield on it
// returns before the cutscene has played.
Brasswick::Engine::Routine TaskVelkhorAwakening::StartTimeline(Brasswick::Engine::PlayableDirector* cutscene)
{
    AppendStep(std::make_shared<StepWait>(CUTSCENE_DELAY));
    AppendStep(std::make_shared<StepShaderGlobalFloat>(CINEMATIC_MODE, 1.0f));
    AppendStep(std::make_shared<StepUIContainerBattleHide>());
    AppendStep(std::make_shared<StepUIContainerCommunHide>());
    AppendStep(std::make_shared<StepUIHUDContainerExploHide>());
    AppendStep(std::make_shared<StepUIHUDContainerBattleHide>());
    AppendStep(std::make_shared<StepGameObjectHide>(RigObject()));
    AppendStep(std::make_shared<StepGameObjectShow>(cutscene->GetGameObject()));
    AppendStep(std::make_shared<StepPlayableDirectorEvaluate>(cutscene));
    AppendStep(std::make_shared<StepUICinematicShow>());
    auto play = std::make_shared<StepPlayableDirectorPlay>(cutscene);
    play->SetInstant();
    AppendStep(play);
    co_return;
}

// Undoes the steps of StartTimeline. The camera rig is shown before the cutscene object is hidden,
// so this sequence never has both hidden.
Brasswick::Engine::Routine TaskVelkhorAwakening::EndTimeline(Brasswick::Engine::PlayableDirector* cutscene)
{
    AppendStep(std::make_shared<StepGameObjectShow>(RigObject()));
    AppendStep(std::make_shared<StepGameObjectHide>(cutscene->GetGameObject()));
    AppendStep(std::make_shared<StepUICinematicHide>());
    AppendStep(std::make_shared<StepShaderGlobalFloat>(CINEMATIC_MODE, 0.0f));
    AppendStep(std::make_shared<StepUIContainerBattleShow>());
    AppendStep(std::make_shared<StepUIContainerCommunShow>());
    AppendStep(std::make_shared<StepUIHUDContainerExploShow>());
    AppendStep(std::make_shared<StepUIHUDContainerBattleShow>());
    co_return;
}

Brasswick::Engine::Routine TaskVelkhorAwakening::Execute()
{
    path = GetPath();
    // LoadFields creates the overlord even when its definition is not found, so the object and its
    // definition are both tested.
    if (!velkhor || !velkhor->RefData()) {
        ContentError("velkhor", "no overlord to wake");
        co_return;
    }
    Exploration::Room* room = BattleManager::room;
    Engine::PlayableDirector* cutscene = room ? room->timelineVelkhorAwake.Get() : nullptr;
    if (path.empty()) ContentError("walkPath", "no walk to take");
    if (!cutscene) ContentError("timelineVelkhorAwake", "no awakening cutscene");
    // Without its walk the overlord wakes where the room stands.
    const glm::vec3 spawn = !path.empty() ? path.front() : (room ? room->GetGameObject()->GetTransform().Position() : glm::vec3(0.0f));
    // With points A, B and C the spawn is A and this is C; a single point serves as both. With no
    // points both are the room's position, or the origin without a room.
    const glm::vec3 last = !path.empty() ? path.back() : spawn;
    // Each later use of cutscene stands behind this flag, which is what makes dereferencing it
    // valid.
    const bool show = cutscene && !path.empty();

    if (show) {
        co_yield StartTimeline(cutscene);
        // Together with CUTSCENE_DELAY this puts 5 + 9 = 14 seconds of waiting on the timeline
        // ahead of the steps appended below.
        AppendStep(std::make_shared<StepWait>(RISE_DELAY));
    }
    velkhor->Reset();
    // Only the height changes: a first point of (4, 2, 7) gives (4, -100, 7), so the later
    // teleport to spawn is purely vertical.
    const glm::vec3 hidden(spawn.x, HIDDEN_HEIGHT, spawn.z);
    if (show) {
        // The camera is centred on the end of the walk, not on the point where the overlord
        // appears.
        auto centre = std::make_shared<StepCameraCenter>(BattleManager::ContainerCamera(), last, CAMERA_TOLERANCE);
        centre->SetInstant();
        AppendStep(centre);
    }
    auto spawning = std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(velkhor, show ? hidden : spawn, nullptr, true, nullptr);
    co_yield Task::Execute(spawning);

    // The node is read only after the spawn task has been yielded, since that task is what creates
    // it.
    Entities::INode* unit = velkhor->GetNode();
    Entities::Node* node = unit ? unit->Get() : nullptr;
    if (!node) {
        Engine::Log::Error("[TaskVelkhorAwakening] the overlord was spawned without a node");
        // The interface has already been put away by StartTimeline, so it must be brought back
        // before leaving.
        if (show) co_yield EndTimeline(cutscene);
        co_return;
    }
    // The coroutine gives up control several times below, and the node may be destroyed meanwhile.
    // The raw unit and node pointers may be used after such a wait only once this reference has
    // been checked again.
    const Engine::ObjectRef<Entities::Node> alive(node);
    AppendStep(std::make_shared<StepGameObjectShow>(node->GetGameObject()));
    if (show) {
        // A speed of 0 turns it at once, so it already faces the end of its walk before it is
        // seen.
        auto face = std::make_shared<StepINodeLookAt>(unit, last, 0.0f, Engine::Ease::InSine);
        face->SetInstant();
        AppendStep(face);
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        const auto firstFrame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
        co_yield firstFrame;
        if (!alive.Get()) co_return;

        // The fade-out happens while the unit is still at the hidden height. The timeline is then
        // drained and a frame passes before the teleport below, so the unit arrives at spawn
        // already faded and can phase in there.
        auto fadeOut = std::make_shared<StepNodeVexilsBlinkShifting>(unit, -1.0f, 0.0f, true);
        fadeOut->SetInstant();
        AppendStep(fadeOut);
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        const auto secondFrame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
        co_yield secondFrame;
        if (!alive.Get()) co_return;

        auto* walker = dynamic_cast<Entities::INodeControllable*>(unit);
        // A unit that is not controllable has no speed attribute to read and walks at 1.
        const float speed = walker ? walker->GetAttributes().GetValue<Data::AttributeMovementSpeed>() : 1.0f;
        // These steps play in the order they are appended: arrive, phase in, start the walk
        // animation, move, end the animation. Execute does not wait for them before going on.
        AppendStep(std::make_shared<StepGameObjectTeleport>(node->GetGameObject(), spawn));
        AppendStep(std::make_shared<StepNodeVexilsBlinkShifting>(unit, 1.0f, 1.0f, true));
        AppendStep(std::make_shared<StepINodeAnimateState>(unit, TRIGGER::Walk, true));
        AppendStep(std::make_shared<StepINodeMove>(unit, path, speed, true));
        AppendStep(std::make_shared<StepINodeAnimateState>(unit, TRIGGER::Walk_End, true));
    }
    // Its grid place is the walk's end at once; without the show, where it rose.
    AddAction(std::make_shared<Dungeon::Actions::ActionINodeTeleport>(unit, show ? last : spawn, true));
    auto refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(unit, true, true);
    co_yield Task::Execute(refresh);
    if (!alive.Get()) co_return;

    auto* controllable = dynamic_cast<Entities::INodeControllable*>(unit);
    // Without a turn manager the overlord stays out of the turn order, but the closing steps below
    // are still appended.
    if (TurnManager* turns = BattleManager::turnManager; turns && controllable) {
        AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAdd>(turns, controllable));
    }
    // These steps land behind the walk on the timeline, so the interface returns only after the
    // overlord has arrived.
    if (show) co_yield EndTimeline(cutscene);
}

// Without the "velkhor" field the overlord stays null, and Execute reports it. The walk is kept as
// text here because finding its objects needs the owner, which ResolvePaths receives.
void TaskVelkhorAwakening::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    if (std::optional<Engine::FieldReader> authored = fields.Nested("velkhor")) {
        auto made = std::make_shared<Entities::VexilLordVelkhor>();
        if (auto definition = authored->GetAsset<Entities::VexilLordVelkhorDataBase>("refData")) made->RefData(definition);
        velkhor = std::move(made);
    }
    if (fields.Has("walkPath")) walkPaths = fields.GetStringList("walkPath");
}

// Works on the authored strings, so it needs LoadFields to have run but not ResolvePaths.
void TaskVelkhorAwakening::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields,
                                           const Brasswick::Engine::GameObject& owner) const
{
    for (const std::string& point : walkPaths) {
        if (point.empty()) fields.Fail("walkPath", "an empty path names no object");
        Engine::ChildPath::CheckObject(fields, owner, "walkPath", point);
    }
}

void TaskVelkhorAwakening::ResolvePaths(const Brasswick::Engine::GameObject& owner)
{
    // Clearing first lets the paths be resolved again without doubling the walk.
    walkPath.clear();
    for (const std::string& point : walkPaths) {
        Engine::GameObject* object = Engine::ChildPath::FindObject(owner, point);
        // An object that is not found still takes its slot as an empty reference, so walkPath and
        // walkPaths keep matching indices; GetPath leaves it out later.
        walkPath.emplace_back(object ? &object->GetTransform() : nullptr);
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
