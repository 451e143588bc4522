/*
 * Gives each previewer its own spot in the world, its own camera texture and one model at a time.
 * Awake finds the camera, replaces its texture, takes a place and remembers the camera's local
 * position. SetEntity then swaps the model and sets the camera from that remembered position, so
 * it needs Awake to have run. OnDestroy hands the place back for the next previewer.
 */
#include "hub/StarholdEntityPreviewer.h"

#include "hub/EntityData.h"
#include "hub/UlmarothRobotData.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::Camera;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::RenderTexture;

int StarholdEntityPreviewer::TakeFreePlace()
{
    // The lowest free place: a previewer made after another was destroyed never lands on a
    // live one (both cameras would see both models).
    for (std::size_t i = 0; i < usedPlaces.size(); ++i) {
        // With places 0 and 2 taken this gives 1; with 0, 1 and 2 taken the list grows and gives
        // 3.
        if (!usedPlaces[i]) {
            usedPlaces[i] = true;
            return static_cast<int>(i);
        }
    }
    usedPlaces.push_back(true);
    return static_cast<int>(usedPlaces.size()) - 1;
}

void StarholdEntityPreviewer::Awake()
{
    if (!previewCamera) previewCamera = ChildPath::Find<Camera>(*GetGameObject(), cameraPath);
    // Only an empty path falls back to a search. A path that finds nothing leaves the camera null
    // instead of quietly picking another one.
    if (!previewCamera && cameraPath.empty()) previewCamera = GetGameObject()->GetComponentInChildren<Camera>(true);
    if (Camera* camera = previewCamera.Get()) {
        const std::shared_ptr<RenderTexture>& current = camera->targetTexture;
        // Each previewer gets a new texture, since cameras sharing the authored one would draw
        // over each other's picture.
        camera->targetTexture = current ? std::make_shared<RenderTexture>(RenderTexture::Like(*current))
                                        : std::make_shared<RenderTexture>(kDefaultTextureSize, kDefaultTextureSize, 16);
    }
    place = TakeFreePlace();
    // Place 2 stands at x 400.
    GetGameObject()->GetTransform().SetPosition(glm::vec3(static_cast<float>(place) * kSpacing, kHeight, 0.0f));
    ++previewObjectNumber;
    // Remembered once, so showing several robots in a row doubles the same base and does not push
    // the camera ever further out.
    if (Camera* camera = previewCamera.Get()) baseCameraPosition = camera->GetGameObject()->GetTransform().LocalPosition();
}

void StarholdEntityPreviewer::OnDestroy()
{
    // A place of -1 means none was taken or it was already returned, so the live count drops once
    // for each place taken.
    if (place < 0) return;
    // A place freed in the middle stays as a gap to be reused, while free places at the end are
    // cut off: if only 0 and 2 are taken, freeing 2 shrinks the list to one entry.
    if (static_cast<std::size_t>(place) < usedPlaces.size()) usedPlaces[place] = false;
    while (!usedPlaces.empty() && !usedPlaces.back()) usedPlaces.pop_back();
    place = -1;
    --previewObjectNumber;
}

std::shared_ptr<RenderTexture> StarholdEntityPreviewer::GetRenderTexture() const
{
    const Camera* camera = previewCamera.Get();
    return camera ? camera->targetTexture : nullptr;
}

void StarholdEntityPreviewer::SetEntity(std::shared_ptr<EntityData> data)
{
    // Compares the pointers, not the contents: a unit changed in place keeps the model it was
    // spawned with until another unit or null is set.
    if (data == currentEntityData) return;
    currentEntityData = std::move(data);
    if (GameObject* previous = model.Get()) GameObject::Destroy(previous);
    model = nullptr;
    if (!currentEntityData) return;

    GameObject* spawned = currentEntityData->SpawnGameObject();
    if (spawned) {
        spawned->SetParent(GetGameObject(), false);
        spawned->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        model = spawned;
    }
    Camera* camera = previewCamera.Get();
    Brasswick::Engine::Transform* cameraTransform = camera ? &camera->GetGameObject()->GetTransform() : nullptr;
    if (dynamic_cast<UlmarothRobotData*>(currentEntityData.get())) {
        // The robot is large: the camera steps back and the model shifts into its view.
        if (cameraTransform) cameraTransform->SetLocalPosition(baseCameraPosition * 2.0f);
        if (spawned) spawned->GetTransform().SetLocalPosition(glm::vec3(-0.5f, 0.0f, -0.5f));
    } else if (cameraTransform) {
        // Also undoes the step back of a robot shown before: a base of (0, 1, -3) becomes (0, 2,
        // -6) for the robot and returns to the base here.
        cameraTransform->SetLocalPosition(baseCameraPosition);
    }
}

void StarholdEntityPreviewer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    cameraPath = fields.GetString("previewCamera", cameraPath);
}

void StarholdEntityPreviewer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Camera>(fields, *GetGameObject(), "previewCamera", cameraPath, "Camera");
}

} // namespace Cindral::Hub
