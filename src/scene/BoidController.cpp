/*
 * Holds the settings of a flock and creates its members. Start spawns them one after another and
 * only then calls on the first SchoolOfMites found, so that its calculation sees the finished
 * flock. Each member gets a reference back to this controller and reads speed, turning and search
 * settings through it while flying, so these fields stay live after the spawn.
 */
#include "scene/BoidController.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PresentationRandom.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "scene/BoidBehaviour.h"
#include "scene/DecorationFields.h"
#include "scene/SchoolOfMites.h"

#include <glm/gtc/quaternion.hpp>

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Random = Brasswick::Engine::PresentationRandom;

void BoidController::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    boidPrefab = fields.GetString("boidPrefab", boidPrefab);
    if (!boidPrefab.empty()) fields.RequireTemplate("boidPrefab", boidPrefab);
    parentPath = fields.GetString("parent", parentPath);
    spawnCount = fields.GetInt("spawnCount", spawnCount);
    // Zero is accepted: nothing is spawned, yet Start still looks for a school.
    if (spawnCount < 0) fields.Fail("spawnCount", "must not be negative");
    spawnRadius = fields.GetFloat("spawnRadius", spawnRadius);
    velocity = fields.GetFloat("velocity", velocity);
    velocityVariation = fields.GetFloat("velocityVariation", velocityVariation);
    rotationCoeff = fields.GetFloat("rotationCoeff", rotationCoeff);
    neighborDist = fields.GetFloat("neighborDist", neighborDist);
    // BoidBehaviour divides by this distance and searches with it as a radius. The negated
    // comparison turns away NaN along with zero and negatives.
    if (!(neighborDist > 0.0f)) fields.Fail("neighborDist", "must be above 0");
    searchLayer = fields.GetInt("searchLayer", searchLayer);
}

void BoidController::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "parent", parentPath);
}

void BoidController::Start()
{
    for (int i = 0; i < spawnCount; ++i) {
        // Every member uses the same template, so the first failure ends the loop instead of
        // repeating its message up to spawnCount times.
        if (!Spawn()) break;
    }
    const std::vector<SchoolOfMites*> schools = GameObject::FindObjectsOfType<SchoolOfMites>();
    if (schools.empty()) {
        Brasswick::Engine::Log::Warning("BoidController on '" + GetGameObject()->Name() +
                                        "': no SchoolOfMites in the scene; its flock flies undrawn");
        return;
    }
    schools.front()->Calculate();
}

BoidBehaviour* BoidController::Spawn()
{
    // The offset is added to the controller's position unrotated, so the controller's own rotation
    // does not affect where members appear.
    const glm::vec3 offset = Random::InsideUnitSphere() * spawnRadius;
    return Spawn(GetTransform()->Position() + offset);
}

BoidBehaviour* BoidController::Spawn(glm::vec3 position)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // An empty template name passes loading and is only reported here, when a member is wanted.
    if (!app || boidPrefab.empty()) {
        DecorationFields::WarnMissing(*GetGameObject(), "BoidController", "member template");
        return nullptr;
    }
    GameObject* parent = parentPath.empty() ? GetGameObject() : ChildPath::FindObject(*GetGameObject(), parentPath);
    std::string error;
    GameObject* member = app->Scenes().Instantiate(boidPrefab, parent, &error);
    if (!member) return nullptr;
    auto* boid = member->GetComponent<BoidBehaviour>();
    if (!boid) {
        Brasswick::Engine::Log::Error("BoidController on '" + GetGameObject()->Name() + "': template '" + boidPrefab +
                                      "' has no BoidBehaviour");
        // The object already exists at this point, so it is removed rather than left in the scene
        // without steering.
        GameObject::Destroy(member);
        return nullptr;
    }
    const glm::quat rotation = glm::slerp(GetTransform()->Rotation(), Random::Rotation(), 0.3f);
    // Position and rotation are set after the member has been placed under its parent, replacing
    // whatever pose the template gave it.
    member->GetTransform().SetPosition(position);
    member->GetTransform().SetRotation(rotation);
    // Without this link the member would stay still and warn on its first Update.
    boid->controller = this;
    return boid;
}

} // namespace Cindral::Scene
