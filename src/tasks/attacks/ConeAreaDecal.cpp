/*
 * Manages the scene object of a cone decal: Create makes it hidden, Show activates, places, turns
 * and sizes it, and Hide only deactivates it so that it can be shown again. Turn and Size can also
 * be called alone to update a cone already on display. No state is kept here, so the caller holds
 * the pointer from Create, checks it for null and passes it back to Destroy.
 */
#include "tasks/attacks/ConeAreaDecal.h"

#include "entities/NodeHUD.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/AreaRange.h"
#include "grid/AreaRangeCone.h"
#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDObject.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Rendering::UnlitConeObject* ConeAreaDecal::Create()
{
    const auto* shapes = Brasswick::Libraries::ShapeLibrary::Instance();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!shapes || shapes->prefabConeArea.empty() || !app) return nullptr;
    // Under the world HUD's first HUD object; a battle shown without a world HUD keeps it at the
    // scene's root.
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    auto* hudObject = world ? world->GetGameObject()->GetComponentInChildren<UI::HUDObject>(true) : nullptr;
    // The parent falls back in steps: the HUD object, then the world HUD's own object when it has
    // no such child, then null.
    Brasswick::Engine::GameObject* parent = hudObject ? hudObject->GetGameObject() : (world ? world->GetGameObject() : nullptr);
    std::string error;
    Brasswick::Engine::GameObject* object = app->Scenes().Instantiate(shapes->prefabConeArea, parent, &error);
    if (!object) {
        Brasswick::Engine::Log::Error("[ConeAreaDecal] the cone template \"" + shapes->prefabConeArea +
                                      "\" cannot be made: " + error);
        return nullptr;
    }
    // Position and rotation are reset after the parenting, so the copy does not start from the
    // template's own placement.
    object->GetTransform().SetPosition(glm::vec3(0.0f));
    object->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* cone = object->GetComponent<Brasswick::Rendering::UnlitConeObject>();
    object->SetActive(false);
    // A template without the component leaves a useless object, so it is destroyed and the caller
    // gets null, as for a failed instantiation.
    if (!cone) {
        Brasswick::Engine::Log::Error("[ConeAreaDecal] the cone template \"" + shapes->prefabConeArea +
                                      "\" has no UnlitConeObject");
        Brasswick::Engine::GameObject::Destroy(object);
    }
    return cone;
}

void ConeAreaDecal::Show(Brasswick::Rendering::UnlitConeObject& cone, const glm::vec3& origin, const glm::vec3& lookAt,
                         const Grids::AreaRange* area)
{
    Brasswick::Engine::GameObject* object = cone.GetGameObject();
    object->SetActive(true);
    // The position is set before Turn, because LookAt works out the direction from where the
    // object stands.
    object->GetTransform().SetPosition(origin);
    Turn(cone, lookAt);
    Size(cone, area);
}

void ConeAreaDecal::Turn(Brasswick::Rendering::UnlitConeObject& cone, const glm::vec3& lookAt)
{
    Brasswick::Engine::Transform& transform = cone.GetGameObject()->GetTransform();
    transform.LookAt(lookAt, glm::vec3(0.0f, 1.0f, 0.0f));
    glm::vec3 euler = transform.LocalEulerAngles();
    // A yaw of 30 degrees after LookAt becomes -60. LookAt sets the rotation anew at each call, so
    // the offset does not build up.
    euler.y += YAW_OFFSET;
    transform.SetLocalEulerAngles(euler);
}

void ConeAreaDecal::Size(Brasswick::Rendering::UnlitConeObject& cone, const Grids::AreaRange* area)
{
    const auto* coneArea = dynamic_cast<const Grids::AreaRangeCone*>(area);
    cone.SetAngle(coneArea ? coneArea->GetAngle() : 0.0f);
    // A band from -1 to 3 gives a height of 4; a null area takes the default height too.
    cone.SetHeight(area && area->HasYConstraint() ? area->GetYConstraint().Max() - area->GetYConstraint().Min() : DEFAULT_HEIGHT);
    // A maximum range of 5 gives a length of 10, and a null area gives 0.
    cone.SetLength(area ? area->GetRange().Max() * 2.0f : 0.0f);
}

void ConeAreaDecal::Hide(Brasswick::Rendering::UnlitConeObject& cone)
{
    cone.GetGameObject()->SetActive(false);
}

void ConeAreaDecal::Destroy(Brasswick::Rendering::UnlitConeObject* cone)
{
    // Null is accepted, so a failed Create needs no special case here. The caller's pointer must
    // not be used afterwards.
    if (cone) Brasswick::Engine::GameObject::Destroy(cone->GetGameObject());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
