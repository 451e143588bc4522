/*
 * Keeps a swarm's member models, the slots they stand in and the member count in its record in
 * step. LoadFields reads the slots as paths and controllers, and ResolveSlots turns them into
 * scene objects once, from Setup or Awake, whichever runs first. AddMite and RemoveMite then
 * change the list of models, and both end by writing its length to the record. Animator events of
 * the members reach the swarm's node through routes, which are taken off when a member leaves or
 * the swarm is destroyed.
 */
#include "entities/NodeMites.h"

#include "entities/Node.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/Search.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "tasks/buffs/TaskLoadDataNodeMites.h"
#include "tasks/exploration/BattleGameplayConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

NodeMites::NodeMites()
{
    data = std::make_shared<NodeMitesData>();
}

NodeMites::~NodeMites()
{
    // The members may outlive the swarm (destroyed later in the same frame): none may call back.
    DropRoutes();
}

void NodeMites::Setup(VexilMite* entity)
{
    // Checked before anything is changed, because the record is used without a null test once
    // SetupFrom has run.
    if (!std::dynamic_pointer_cast<NodeMitesData>(data)) throw std::logic_error("NodeMites: no swarm data record to set up");
    // The spawned object has not awoken yet: its slots are read here for the count's bound.
    ResolveSlots();
    SetupFrom(entity, "NodeMites");
    auto record = std::dynamic_pointer_cast<NodeMitesData>(data);
    const int authored = record->currentNumber;
    // With three slots and a maximum of at least three, an authored 5 is held at 3 and an authored
    // -2 at 0. The warning gets the upper bound by clamping the largest int.
    const int held = ClampCount(authored);
    if (held != authored) {
        Brasswick::Engine::Log::Warning("NodeMites " + Describe() + ": number " + std::to_string(authored) +
                                        " is outside 0.." + std::to_string(ClampCount(std::numeric_limits<int>::max())) +
                                        ", held at " + std::to_string(held));
        record->initialNumber = held;
        record->currentNumber = held;
    }
}

int NodeMites::GetMitesCount() const
{
    auto record = std::dynamic_pointer_cast<NodeMitesData>(data);
    return record ? record->currentNumber : 0;
}

Brasswick::Engine::GameObject* NodeMites::GetMiteModel(int index) const
{
    if (index < 0 || index >= static_cast<int>(mitesModel.size())) return nullptr;
    return mitesModel[static_cast<std::size_t>(index)].Get();
}

std::vector<Brasswick::Engine::GameObject*> NodeMites::GetMiteModels() const
{
    std::vector<Brasswick::Engine::GameObject*> live;
    live.reserve(mitesModel.size());
    // Entries without a live object stay in the list as null, so an index here is the same member
    // as in GetMiteModel.
    for (const auto& model : mitesModel) live.push_back(model.Get());
    return live;
}

const NodeMites::MitePosition* NodeMites::GetPosition(int index) const
{
    if (index < 0 || index >= static_cast<int>(mitePositions.size())) return nullptr;
    return &mitePositions[static_cast<std::size_t>(index)];
}

std::vector<const NodeMites::MitePosition*> NodeMites::GetPositions() const
{
    std::vector<const MitePosition*> slots;
    // The count comes from the record and can exceed the slots, so the smaller number bounds the
    // loop.
    const int count = std::min(GetMitesCount(), static_cast<int>(mitePositions.size()));
    for (int index = 0; index < count; ++index) slots.push_back(&mitePositions[static_cast<std::size_t>(index)]);
    return slots;
}

int NodeMites::ClampCount(int count) const
{
    // Without slots the upper bound is 0, so each count becomes 0 until ResolveSlots has filled
    // the slots.
    const int most = std::min(static_cast<int>(mitePositions.size()), Exploration::BattleGameplayConfig::NB_MAX_MITES);
    return std::clamp(count, 0, most);
}

void NodeMites::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeControllable::LoadFields(fields);
    if (fields.Has("prefabMite")) {
        prefabMite = fields.GetString("prefabMite", prefabMite);
        fields.RequireTemplate("prefabMite", prefabMite);
    } else {
        Brasswick::Engine::Log::Warning(fields.Context() + ": NodeMites has no 'prefabMite'; the swarm gains no members");
    }
    const auto& json = fields.Json();
    const auto found = json.find("positions");
    if (found == json.end() || found->is_null()) {
        Brasswick::Engine::Log::Warning(fields.Context() + ": NodeMites has no 'positions'; the swarm gains no members");
        return;
    }
    if (!found->is_array()) fields.Fail("positions", "is not a list");
    // Slots from an earlier load are dropped, so loading again replaces the list and does not add
    // to it.
    slotPaths.clear();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    for (std::size_t i = 0; i < found->size(); ++i) {
        const auto& slot = (*found)[i];
        const std::string field = "positions[" + std::to_string(i) + "]";
        if (!slot.is_object()) fields.Fail(field, "is not an object");
        const auto path = slot.find("position");
        // Fail must not return here, since `path` is dereferenced further down as a non-empty
        // string.
        if (path == slot.end() || !path->is_string() || path->get<std::string>().empty()) {
            fields.Fail(field + ".position", "names no object below the swarm");
        }
        std::shared_ptr<const Brasswick::Engine::AnimatorController> controller;
        const auto name = slot.find("animatiorController");
        if (name != slot.end() && !name->is_null()) {
            if (!name->is_string()) fields.Fail(field + ".animatiorController", "is not a controller name");
            // Without a running application no controller is loaded and the name goes unchecked;
            // the slot is still kept, with a null controller.
            if (app) {
                controller = app->Animation().LoadController(name->get<std::string>());
                // A controller with neither states nor parameters is taken to mean that the name
                // was not found.
                if (controller->States().empty() && controller->Parameters().empty()) {
                    fields.Fail(field + ".animatiorController", "names no controller '" + name->get<std::string>() + "'");
                }
            }
        } else {
            Brasswick::Engine::Log::Warning(fields.Context() + ": NodeMites " + field +
                                            " has no 'animatiorController'; its member keeps its own");
        }
        slotPaths.emplace_back(path->get<std::string>(), std::move(controller));
    }
}

void NodeMites::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeControllable::CheckFieldPaths(fields);
    // The paths exist only between LoadFields and ResolveSlots, so after the slots are resolved
    // this loop has nothing to check.
    for (std::size_t i = 0; i < slotPaths.size(); ++i) {
        Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "positions[" + std::to_string(i) + "].position",
                                                  slotPaths[i].first);
    }
}

void NodeMites::Awake()
{
    NodeControllable::Awake();
    ResolveSlots();
}

void NodeMites::ResolveSlots()
{
    // Awake usually follows a Setup that has already emptied the paths; without this return the
    // second call would wipe the resolved slots.
    if (slotPaths.empty()) return;
    mitePositions.clear();
    for (auto& [path, controller] : slotPaths) {
        // Slots are appended in authored order, which ties slot i to member i. The controller is
        // moved out, so the path list is spent afterwards and gets cleared.
        mitePositions.push_back(MitePosition{GetGameObject()->FindChild(path), std::move(controller)});
    }
    slotPaths.clear();
}

void NodeMites::OnDestroy()
{
    NodeControllable::OnDestroy();
    if (mitesSFX.empty()) return;
    // The sounds move into a shared list that can outlive this node, since its own members are
    // about to go.
    auto fading = std::make_shared<std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>>>(std::move(mitesSFX));
    mitesSFX.clear();
    for (const auto& sound : *fading) {
        if (sound) sound->Stop(SOUND_STOP_FADE);
    }
    // A sound let go of mid-fade is cut: the fading ones live on a little past their fade.
    auto keeper = Brasswick::Engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f,
                                                       SOUND_STOP_FADE + SOUND_KEEP_MARGIN);
    // The empty callback matters for its capture: it holds the sounds for as long as the tween
    // keeps the callback, with a duration of 0.5 + 0.1 = 0.6 seconds.
    keeper->OnKill([fading] {});
}

void NodeMites::AddMite(Brasswick::Engine::GameObject* model)
{
    // A null model is appended too, so it takes up an index and counts as a member, but gets no
    // controller or route.
    mitesModel.emplace_back(model);
    if (model) {
        const std::size_t index = mitesModel.size() - 1;
        auto* renderer = model->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
        Brasswick::Engine::Animator* animator =
            renderer ? renderer->Animator() : model->GetComponent<Brasswick::Engine::Animator>();
        // Setting the controller gives the member fresh parameters and hooks of its own.
        if (animator && index < mitePositions.size()) animator->SetController(mitePositions[index].animatorController);
        if (renderer) {
            // The callback holds a checked handle to the node instead of `this`, so an event
            // arriving after the node is gone does nothing. It is added after the controller is
            // set, because that step renews the hooks.
            Brasswick::Engine::ObjectRef<Node> swarm(Get());
            const int id = renderer->AddOnAnimatorEvent([swarm](const std::string& eventName) {
                if (Node* node = swarm.Get()) node->TriggerEvent(eventName);
            });
            // The id is the only way back to this callback, so it is stored with the renderer for
            // later removal.
            routes.push_back({model, renderer, id});
        }
    }
    RefreshCurrentNumber();
}

void NodeMites::RemoveMite(Brasswick::Engine::GameObject* model)
{
    // Handles are compared by their current object, so a null argument removes the first entry
    // that was added empty or whose object is gone. No route is looked up in that case.
    const auto found = std::find_if(mitesModel.begin(), mitesModel.end(),
                                    [model](const auto& entry) { return entry.Get() == model; });
    if (found != mitesModel.end()) {
        mitesModel.erase(found);
        const auto route = std::find_if(routes.begin(), routes.end(),
                                        [model](const MiteRoute& entry) { return model && entry.model == model; });
        if (route != routes.end()) {
            // The renderer may have been destroyed before its member is removed; the route is
            // erased either way.
            if (auto* renderer = route->renderer.Get()) renderer->RemoveOnAnimatorEvent(route->id);
            routes.erase(route);
        }
    }
    RefreshCurrentNumber();
}

void NodeMites::RefreshCurrentNumber()
{
    if (auto record = std::dynamic_pointer_cast<NodeMitesData>(data)) {
        // This counts entries, not live objects: of four entries with one destroyed model, the
        // record still says 4 until RemoveMite takes that entry out.
        record->currentNumber = static_cast<int>(mitesModel.size());
    }
}

void NodeMites::DropRoutes()
{
    for (const MiteRoute& route : routes) {
        // Renderers already gone are skipped, as they have no callback left to remove.
        if (auto* renderer = route.renderer.Get()) renderer->RemoveOnAnimatorEvent(route.id);
    }
    routes.clear();
}

void NodeMites::RefreshSearch()
{
    NodeControllable::RefreshSearch();
    Config::Search::NodeMites.Add(this);
}

void NodeMites::DespawnKind()
{
    Config::Search::NodeMites.Remove(this);
}

void NodeMites::WarnMissingSwarmDefinition()
{
    if (warnedMissingDefinition) return;
    warnedMissingDefinition = true;
    const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("(no object)");
    Brasswick::Engine::Log::Warning("NodeMites '" + name +
                                    "': no swarm data, entity or definition copy; the health maximum falls back to "
                                    "the attribute");
}

bool NodeMites::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Only swarm records are accepted, which matches the cast that Setup insists on and the one
    // that the member count is read and written through.
    return dynamic_cast<const NodeMitesData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeMites::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeMites>(this);
}

} // namespace Cindral::Dungeon::Entities
