/*
 * Hangs a jetpack effect under a named point of a unit's model and leaves it hidden. Mount checks
 * the point, then the effect library, then the new object, and each failure logs a warning and
 * returns before the point is touched.
 */
#include "entities/SentinelJetpackTrail.h"

#include "entities/NodeControllable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

std::string UnitName(const NodeControllable& unit)
{
    const auto* object = unit.GetGameObject();
    return object ? "'" + object->Name() + "'" : std::string("(no object)");
}

} // namespace

void SentinelJetpackTrail::Mount(NodeControllable& unit)
{
    Brasswick::Rendering::NodeRenderer3D* renderer = unit.GetNodeRenderer();
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(POINT) : nullptr;
    // GetPoint stands the renderer's own transform in for a missing point.
    if (!point || !point->GetGameObject() || point->GetGameObject() == renderer->GetGameObject()) {
        Brasswick::Engine::Log::Warning("Unit " + UnitName(unit) + ": the model has no point '" + POINT +
                                        "'; no jetpack trail is mounted");
        return;
    }
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (!library || library->jetpackTrail.empty()) {
        Brasswick::Engine::Log::Warning("Unit " + UnitName(unit) + ": no 'jetpackTrail' in the effect library; no jetpack trail is mounted");
        return;
    }
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // This text is the reason logged when there is no application, because Instantiate is then not
    // called to fill it in.
    std::string error = "no application";
    Brasswick::Engine::GameObject* trail =
        app ? app->Scenes().Instantiate(library->jetpackTrail, point->GetGameObject(), &error) : nullptr;
    if (!trail) {
        Brasswick::Engine::Log::Warning("Unit " + UnitName(unit) + ": cannot make 'jetpackTrail' '" + library->jetpackTrail +
                                        "': " + error);
        return;
    }
    // A zero local position puts the trail exactly on its parent point.
    trail->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // Done last, so that a failed mount leaves the point active. Anything else under the point is
    // hidden with it.
    point->GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::Entities
