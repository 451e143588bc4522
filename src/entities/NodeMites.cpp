#include "entities/NodeMites.h"

#include "entities/Node.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/Search.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskLoadDataNodeMites.h"

#include <algorithm>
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
    if (!std::dynamic_pointer_cast<NodeMitesData>(data)) throw std::logic_error("NodeMites: no swarm data record to set up");
    SetupFrom(entity, "NodeMites");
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
    const Brasswick::Rendering::NodeRenderer3D* renderer = GetNodeRenderer();
    if (!renderer) return live;
    for (Brasswick::Rendering::NodeRenderer3DModel* model : renderer->GetModels()) {
        if (Brasswick::Engine::GameObject* object = model ? model->GetGameObject() : nullptr) live.push_back(object);
    }
    return live;
}

void NodeMites::AddMite(Brasswick::Engine::GameObject* model)
{
    mitesModel.emplace_back(model);
    if (model) {
        const std::size_t index = mitesModel.size() - 1;
        auto* renderer = model->GetComponent<Brasswick::Rendering::NodeRenderer3DModel>();
        Brasswick::Engine::Animator* animator =
            renderer ? renderer->Animator() : model->GetComponent<Brasswick::Engine::Animator>();
        // Setting the controller gives the member fresh parameters and hooks of its own.
        if (animator && index < mitePositions.size()) animator->SetController(mitePositions[index].animatorController);
        if (renderer) {
            Brasswick::Engine::ObjectRef<Node> swarm(Get());
            const int id = renderer->AddOnAnimatorEvent([swarm](const std::string& eventName) {
                if (Node* node = swarm.Get()) node->TriggerEvent(eventName);
            });
            routes.push_back({model, renderer, id});
        }
    }
    RefreshCurrentNumber();
}

void NodeMites::RemoveMite(Brasswick::Engine::GameObject* model)
{
    const auto found = std::find_if(mitesModel.begin(), mitesModel.end(),
                                    [model](const auto& entry) { return entry.Get() == model; });
    if (found != mitesModel.end()) {
        mitesModel.erase(found);
        const auto route = std::find_if(routes.begin(), routes.end(),
                                        [model](const MiteRoute& entry) { return model && entry.model == model; });
        if (route != routes.end()) {
            if (auto* renderer = route->renderer.Get()) renderer->RemoveOnAnimatorEvent(route->id);
            routes.erase(route);
        }
    }
    RefreshCurrentNumber();
}

void NodeMites::RefreshCurrentNumber()
{
    if (auto record = std::dynamic_pointer_cast<NodeMitesData>(data)) {
        record->currentNumber = static_cast<int>(mitesModel.size());
    }
}

void NodeMites::DropRoutes()
{
    for (const MiteRoute& route : routes) {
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
    return dynamic_cast<const NodeMitesData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeMites::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeMites>(this);
}

} // namespace Cindral::Dungeon::Entities
