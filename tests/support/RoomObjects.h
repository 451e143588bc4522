#pragma once

// Map objects a test places as a room's would stand: an enemy prop with scan points and a
// cognition store, each with its node and node HUD and registered through the object
// initialisation. The objects belong to the scene.

#include "entities/Node.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeVexilProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/UnitNodeHud.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <glm/vec3.hpp>

#include "entities/NodeVexilPropsData.h"

#include <string>
#include <vector>

namespace RoomObjects {

// A set-up enemy prop not yet scanned, with a scan point at each world position, in the given order.
inline Cindral::Dungeon::Entities::NodeVexilProps* Prop(Brasswick::Engine::Scene& scene, const std::string& name,
                                                       const std::vector<glm::vec3>& points = {})
{
    Brasswick::Engine::GameObject* object = scene.CreateGameObject(name);
    object->AddComponent<Cindral::Dungeon::Entities::Node>();
    auto* prop = object->AddComponent<Cindral::Dungeon::Entities::NodeVexilProps>();
    for (const glm::vec3& point : points) {
        Brasswick::Engine::GameObject* hack = object->CreateChild("Hack");
        hack->GetTransform().SetPosition(point);
        prop->hackPositions.emplace_back(&hack->GetTransform());
    }
    // Set up and alive as a placed prop is, so that it stays in the battle and in the searches.
    prop->GetNodeVexilPropsData()->isSetuped = true;
    prop->GetNodeVexilPropsData()->life.hpMax = 4;
    prop->GetNodeVexilPropsData()->life.hp = 4;
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    UnitNodeHud::Give(*object);
    return prop;
}

// An active cognition store holding `points` of at most 10, not yet on a cell.
inline Cindral::Dungeon::Entities::NodeTacticalPointVexilArchive* Store(Brasswick::Engine::Scene& scene,
                                                                       const std::string& name, int points)
{
    Brasswick::Engine::GameObject* object = scene.CreateGameObject(name);
    object->AddComponent<Cindral::Dungeon::Entities::Node>();
    auto* store = object->AddComponent<Cindral::Dungeon::Entities::NodeTacticalPointVexilArchive>();
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    UnitNodeHud::Give(*object);
    store->tacticalPointMax = 10;
    store->SetTacticalPoint(points);
    store->SetActive(true);
    return store;
}

} // namespace RoomObjects
