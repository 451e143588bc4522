/*
 * Places a canvas element over a 3D object and resizes it as the distance to the camera changes.
 * Awake finds the element's rectangle and the canvas's, Start finds the target and camera and
 * records their starting distance, and LateUpdate projects the target onto the canvas and scales
 * by the starting distance over the current one. Start must therefore have both references before
 * it measures.
 */
#include "hub/UIFollowWorldTarget.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Hub {

using Brasswick::Engine::Camera;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::Scene;

namespace {

// Splits the path at its first slash: "Ship/Deck/Door" looks for a root "Ship" and then for
// "Deck/Door" below it. Without a slash the whole path is the root's name. Roots may share a name,
// so when the rest is not found under one, the search moves on to the next.
GameObject* FindFromRoots(const Scene* scene, const std::string& path)
{
    if (!scene || path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (GameObject* object : scene->GetRootGameObjects()) {
        if (object->Name() != root) continue;
        if (slash == std::string::npos) return object;
        if (GameObject* found = object->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace

void UIFollowWorldTarget::Awake()
{
    rectTransform = ObjectRef<RectTransform>(GetGameObject()->GetComponent<RectTransform>());
    auto* canvas = GetGameObject()->GetComponentInParent<Brasswick::Engine::Canvas>(true);
    // A nested canvas is swapped for its root canvas, whose size is the one LateUpdate multiplies
    // by.
    if (canvas && canvas->RootCanvas()) canvas = canvas->RootCanvas();
    canvasRectTransform =
        ObjectRef<RectTransform>(canvas ? canvas->GetGameObject()->GetComponent<RectTransform>() : nullptr);
}

GameObject* UIFollowWorldTarget::FindTarget() const
{
    if (GameObject* found = FindFromRoots(GetGameObject()->GetScene(), targetPath)) return found;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    return app ? FindFromRoots(app->Scenes().GetSceneByName(kShipScene), targetPath) : nullptr;
}

void UIFollowWorldTarget::Start()
{
    // A target assigned beforehand is kept; the path is used only when there is none.
    if (!target && !targetPath.empty()) target = ObjectRef<GameObject>(FindTarget());
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    const Scene* ship = app && app->Scenes().IsLoaded(kShipScene) ? app->Scenes().GetSceneByName(kShipScene) : nullptr;
    if (ship) {
        for (GameObject* root : ship->GetRootGameObjects()) {
            for (Camera* camera : root->GetComponentsInChildren<Camera>(true)) {
                if (camera->GetGameObject()->Name() != cameraTagName) continue;
                cameraAttached = ObjectRef<Camera>(camera);
                // Leaves only this root's cameras. The outer loop goes on, so a match under a
                // later root replaces this one.
                break;
            }
        }
    }
    if (!cameraAttached) {
        Brasswick::Engine::Log::Info(cameraTagName + " not found");
        cameraAttached = ObjectRef<Camera>(Camera::Main());
    }
    // Measured once, after both references are settled. It is 0 if either is missing, so code that
    // assigns a target or camera later has to set this distance too, or the scale comes out as 0.
    distanceFromCamera = Distance();
}

float UIFollowWorldTarget::Distance() const
{
    const Camera* camera = cameraAttached.Get();
    const GameObject* followed = target.Get();
    if (!camera || !followed) return 0.0f;
    return glm::distance(followed->GetTransform().Position(), camera->GetGameObject()->GetTransform().Position());
}

void UIFollowWorldTarget::LateUpdate()
{
    const Camera* camera = cameraAttached.Get();
    const GameObject* followed = target.Get();
    if (!camera || !followed) return;
    const glm::vec3 viewport = camera->WorldToViewportPoint(followed->GetTransform().Position());
    const RectTransform* canvas = canvasRectTransform.Get();
    RectTransform* own = rectTransform.Get();
    if (own && canvas) {
        const glm::vec2 size = canvas->Rect().Size();
        // Viewport coordinates run from 0 to 1 from a corner, while the position set here is an
        // offset from the canvas centre, hence the half size taken off. On a 1920 wide canvas,
        // 0.75 gives 1440 - 960 = 480. Rounding keeps the element on whole canvas units.
        own->SetAnchoredPosition3D({std::round(viewport.x * size.x - 0.5f * size.x),
                                    std::round(viewport.y * size.y - 0.5f * size.y), 0.0f});
    }
    // With a starting distance of 10, a target now 5 away gives a scale of 2. The scale is applied
    // even when there is no rectangle or canvas to position with.
    const float scale = distanceFromCamera / std::max(Distance(), kMinDistance);
    GetGameObject()->GetTransform().SetLocalScale({scale, scale, scale});
}

void UIFollowWorldTarget::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    cameraTagName = fields.GetString("cameraTagName", cameraTagName);
    // The scene field is called "target" but holds only a path; Start turns it into the object
    // reference.
    targetPath = fields.GetString("target", targetPath);
}

} // namespace Cindral::Hub
