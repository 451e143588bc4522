/*
 * Steers on-screen arrows from positions in the world. InjectEvents pairs the primary objective's
 * events with their map nodes and makes a marker for each pair; it needs the mission and the map
 * to be set already. Update then runs each frame: it averages the standing squad markers, hands
 * that point to Indicate for the squad arrow, and closes the markers whose events have ended.
 * Nodes and squad markers can be destroyed between frames, so each plain pointer is paired with a
 * handle that is asked first.
 */
#include "ui/mission/UIExploTeamIndicator.h"

#include "entities/INodeDungeonEvent.h"
#include "framework/rendering/Engine3D.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "ui/UIPanel.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;

namespace {

// Null while there is no 3D view; Indicate then leaves the arrow as it is.
Brasswick::Engine::Camera* MainCamera()
{
    Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    return view ? view->MainCamera() : nullptr;
}

// The shortest turn taking `from` onto `to` (both of unit length).
glm::quat FromTo(glm::vec3 from, glm::vec3 to)
{
    const float cosine = glm::dot(from, to);
    // For nearly opposite vectors, within about 0.8 degrees, the cross product is too short to
    // give an axis. A half turn about y takes its place, which suits directions lying on the
    // ground.
    if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 axis = glm::cross(from, to);
    // Vectors already aligned give no axis either, and normalizing a zero vector would yield NaN,
    // so the answer is no turn.
    if (glm::length(axis) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Rounding can push the cosine slightly past 1, where acos returns NaN; hence the clamp.
    // Example: from (1, 0, 0) to (0, 0, -1) the cosine is 0 and the axis (0, 1, 0), a turn of 90
    // degrees about y.
    return glm::angleAxis(std::acos(std::clamp(cosine, -1.0f, 1.0f)), glm::normalize(axis));
}

} // namespace

UIPanel* UIExploTeamIndicator::Indicator() const
{
    return Brasswick::Engine::ChildPath::Find<UIPanel>(*GetGameObject(), indicator);
}

void UIExploTeamIndicator::InjectEvents()
{
    // Counts every call, including those that return below without making a marker.
    ++injections;
    const std::shared_ptr<Hub::Mission>& mission = Exploration::DungeonManager::Mission();
    Exploration::Map* map = Exploration::DungeonManager::map.get();
    if (!mission || !mission->primaryObjective || !map) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    UIPanel* holder = Indicator();
    if (arrowPrefab.empty() || !app) {
        Brasswick::Engine::Log::Warning("[UIExploTeamIndicator] '" + GetGameObject()->Name() +
                                        "' has no 'arrowPrefab': no objective markers");
        return;
    }
    const std::vector<Entities::INodeDungeonEvent*> nodes = map->GetAllEvents();
    for (const std::shared_ptr<Exploration::DungeonEvent>& event : mission->primaryObjective->GetEvents()) {
        if (!event) continue;
        Entities::INodeDungeonEvent* found = nullptr;
        for (Entities::INodeDungeonEvent* node : nodes) {
            // Matches by identity of the shared event, not by name, and the first node that holds
            // it wins.
            if (node && node->GetDungeonEvent() == event) {
                found = node;
                break;
            }
        }
        if (!found) {
            // A mission whose objective names an event its map never placed: no marker for it.
            Brasswick::Engine::Log::Warning("[UIExploTeamIndicator] the objective's event '" + event->name +
                                            "' has no node on the map: no marker");
            continue;
        }
        GameObject* made = app->Scenes().Instantiate(arrowPrefab, holder ? holder->GetGameObject() : GetGameObject());
        EventMap entry;
        entry.node = found;
        // The node interface is cast to Component to obtain a handle that notices destruction. A
        // node that is not a component leaves the handle empty, and Update then passes over the
        // entry.
        entry.nodeObject = dynamic_cast<Brasswick::Engine::Component*>(found);
        entry.dungeonEvent = event;
        // The entry is kept even when the template gave no object or no UIPanel; its handle is
        // then empty and Update has nothing to close.
        entry.indicator = made ? made->GetComponent<UIPanel>() : nullptr;
        eventsIndicator.push_back(std::move(entry));
    }
}

void UIExploTeamIndicator::Update()
{
    // A frame of the indicator must never stop the screen: a fault is only reported.
    try {
        IndicateSquad();
        for (EventMap& entry : eventsIndicator) {
            // The handle must be asked before entry.node is used: node is a plain pointer and
            // would dangle once its object is destroyed.
            if (!entry.nodeObject.Get() || !entry.node->GetIsEnded()) continue;
            if (UIPanel* marker = entry.indicator.Get(); marker && marker->GetState() != UIPanel::STATE::CLOSE) marker->Close();
        }
    } catch (const std::exception& error) {
        Brasswick::Engine::Log::Warning(std::string("[UIExploTeamIndicator] ") + error.what());
    }
}

Exploration::NodeDungeonPointer* UIExploTeamIndicator::Standing(Exploration::NodeDungeonPointer* marker)
{
    if (!marker) return nullptr;
    // The lookup compares only the address, so a marker destroyed since its first frame is not
    // dereferenced here; its stored handle answers instead.
    const auto found = seen.find(marker);
    if (found != seen.end()) return found->second.Get();
    seen.emplace(marker, Brasswick::Engine::ObjectRef<Exploration::NodeDungeonPointer>(marker));
    return marker;
}

void UIExploTeamIndicator::IndicateSquad()
{
    Exploration::Map* map = Exploration::DungeonManager::map.get();
    UIPanel* arrow = Indicator();
    if (!map || !arrow) return;
    glm::vec3 sum(0.0f);
    int standing = 0;
    for (Exploration::NodeDungeonPointer* marker : map->GetCindralPointers()) {
        if (Exploration::NodeDungeonPointer* alive = Standing(marker)) {
            sum += alive->GetGameObject()->GetTransform().Position();
            ++standing;
        }
    }
    if (standing == 0) {
        // No squad to point at.
        if (arrow->GetState() != UIPanel::STATE::CLOSE) arrow->Close();
        return;
    }
    // The mean of the standing markers: two at x = 2 and x = 6 give 4. The height is dropped
    // because Indicate measures from a point on the ground plane, and a raised squad would
    // otherwise seem farther away.
    glm::vec3 centre = sum / static_cast<float>(standing);
    centre.y = 0.0f;
    Indicate(arrow, centre, false);
}

void UIExploTeamIndicator::Indicate(UIPanel* arrow, glm::vec3 position, bool alwaysOnScreen)
{
    if (!arrow) return;
    Brasswick::Engine::Camera* camera = MainCamera();
    if (!camera) return;
    const Brasswick::Engine::Ray ray = camera->ViewportPointToRay({centerOnScreen.x, centerOnScreen.y, 0.0f});
    // The ground plane through the origin.
    if (std::abs(ray.direction.y) < 1e-6f) return;
    // Solves origin.y + direction.y * along = 0: a camera at height 10 looking along y = -0.5
    // meets the ground at along = 20. A negative result means the ground lies behind the camera;
    // like a ray parallel to the ground, it leaves the arrow untouched.
    const float along = -ray.origin.y / ray.direction.y;
    if (along < 0.0f) return;
    const glm::vec3 centre = ray.origin + ray.direction * along;
    const glm::vec3 offset = position - centre;
    const float distance = glm::length(offset);
    auto* own = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    const glm::vec2 size = own ? own->RectSize() : glm::vec2(0.0f);
    auto* arrowRect = arrow->RectTransform();
    // Scales the viewport point by this object's rect: 0.5 on a width of 1920 gives 960. Nothing
    // is taken off for the centre, so the result counts from the viewport's origin corner, unlike
    // the centred coordinates in UIHud::Place.
    const auto place = [&](glm::vec3 world) {
        const glm::vec3 viewport = camera->WorldToViewportPoint(world);
        if (arrowRect) arrowRect->SetAnchoredPosition({viewport.x * size.x, viewport.y * size.y});
    };
    if (distance > distanceFromCenter) {
        // With the limit at 1 and the squad 5 units away, the arrow is placed 1 unit from the
        // centre on the line to the squad. The test above also keeps this division away from zero
        // for any limit of 0 or more.
        const glm::vec3 direction = offset / distance;
        if (arrow->GetState() != UIPanel::STATE::OPEN) arrow->Open();
        place(centre + direction * distanceFromCenter);
        if (!alwaysOnScreen) {
            const glm::quat cameraRotation = camera->GetGameObject()->GetTransform().Rotation();
            // The factors apply from right to left: a quarter turn about x, then the turn of the x
            // axis onto the direction in the world, then the inverse camera rotation, which
            // expresses the result relative to the view.
            arrow->GetGameObject()->GetTransform().SetLocalRotation(
                glm::inverse(cameraRotation) * FromTo({1.0f, 0.0f, 0.0f}, direction) *
                glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        }
    } else if (alwaysOnScreen) {
        if (arrow->GetState() != UIPanel::STATE::OPEN) arrow->Open();
        place(position);
    } else if (arrow->GetState() != UIPanel::STATE::CLOSE) {
        arrow->Close();
    }
}

void UIExploTeamIndicator::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    arrowPrefab = fields.GetString("arrowPrefab", arrowPrefab);
    if (!arrowPrefab.empty()) fields.RequireTemplate("arrowPrefab", arrowPrefab);
    indicator = fields.GetString("indicator", indicator);
    // Read as a three-part vector, of which only x and y are kept.
    const glm::vec3 point = fields.GetVec3("centerOnScreen", {centerOnScreen.x, centerOnScreen.y, 0.0f});
    centerOnScreen = {point.x, point.y};
    distanceFromCenter = fields.GetFloat("distanceFromCenter", distanceFromCenter);
}

void UIExploTeamIndicator::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<UIPanel>(fields, *GetGameObject(), "indicator", indicator, "UIPanel");
}

} // namespace Cindral::Dungeon::UI
