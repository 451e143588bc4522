/*
 * Puts a marker on an object that draws no mesh and removes it once the object has a mesh of its
 * own. Start and Update both run Refresh, which compares the wanted template path with the one
 * last shown and rebuilds the marker only when they differ.
 */
#include "entities/NodeModelMarker.h"

#include "entities/INode.h"
#include "entities/INodePlayer.h"
#include "entities/Faction.h"
#include "entities/Player.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Cindral::Dungeon::Entities {

namespace {

// An object counts as under itself, so a renderer on the root object itself is matched too.
bool Under(const Brasswick::Engine::GameObject* object, const Brasswick::Engine::GameObject* root)
{
    for (; object; object = object->Parent()) {
        if (object == root) return true;
    }
    return false;
}

// Whether anything under `object` draws a mesh, leaving out what is under `except`.
bool DrawsOutside(const Brasswick::Engine::GameObject& object, const Brasswick::Engine::GameObject* except)
{
    for (const auto* renderer : object.GetComponentsInChildren<Brasswick::Engine::MeshRenderer>(true)) {
        if (!except || !Under(renderer->GetGameObject(), except)) return true;
    }
    for (const auto* renderer : object.GetComponentsInChildren<Brasswick::Engine::SkinnedMeshRenderer>(true)) {
        if (!except || !Under(renderer->GetGameObject(), except)) return true;
    }
    return false;
}

} // namespace

bool NodeModelMarker::DrawsNothing(const Brasswick::Engine::GameObject& object) { return !DrawsOutside(object, nullptr); }

std::string NodeModelMarker::MarkerTemplate(const Brasswick::Engine::GameObject& object)
{
    const char* side = "Neutral";
    const auto* node = object.GetComponent<INodePlayer>();
    const std::shared_ptr<Player> player = node ? node->GetPlayer() : nullptr;
    // A missing node, player or faction falls back to neutral, giving "Markers/Neutral"; a VEXIL
    // faction gives "Markers/Vexil".
    switch (player && player->Faction() ? player->Faction()->type : Faction::TYPE::NEUTRAL) {
    case Faction::TYPE::CINDRAL: side = "Cindral"; break;
    case Faction::TYPE::VEXIL: side = "Vexil"; break;
    case Faction::TYPE::KYRATHI: side = "Kyrathi"; break;
    case Faction::TYPE::NEUTRAL: break;
    }
    return std::string(kFolder) + side;
}

void NodeModelMarker::Refresh()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!object || !app) return;
    // The marker's own meshes have to be left out, otherwise the marker would pass for the
    // object's model and be removed on the next refresh.
    if (DrawsOutside(*object, marker.Get())) {
        // Its own model came (a commander's cosmetic model is put on after the spawn).
        if (marker) Brasswick::Engine::GameObject::Destroy(marker.Get());
        marker.Reset();
        Brasswick::Engine::GameObject::Destroy(this);
        return;
    }
    std::string path = MarkerTemplate(*object);
    if (path == shown) return;
    if (marker) Brasswick::Engine::GameObject::Destroy(marker.Get());
    marker.Reset();
    // Stored before the template is instantiated, so a failure is logged once and not retried
    // every frame; a new attempt comes only when the path changes.
    shown = std::move(path);
    const auto* node = object->GetComponent<INode>();
    // Without a node or a pivot the marker hangs directly under the object.
    Brasswick::Engine::GameObject* parent = node && node->GetPivot() ? node->GetPivot() : object;
    std::string error;
    marker = app->Scenes().Instantiate(shown, parent, &error);
    if (!marker) Brasswick::Engine::Log::Error("[NodeModelMarker] '" + object->Name() + "' gets no marker: " + error);
}

} // namespace Cindral::Dungeon::Entities
