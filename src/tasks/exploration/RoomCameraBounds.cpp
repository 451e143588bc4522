/*
 * Turns two corner objects into the box that limits a camera. LoadFields keeps only their paths,
 * Awake resolves these to objects, and Get reads the corners' positions afresh on each call, so
 * moving a corner later changes the next box.
 */
#include "tasks/exploration/RoomCameraBounds.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Exploration {

namespace Engine = Brasswick::Engine;

void RoomCameraBounds::LoadFields(const Engine::FieldReader& fields)
{
    pt1Path = fields.GetString("pt1", "");
    pt2Path = fields.GetString("pt2", "");
}

void RoomCameraBounds::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    // The field names must match those read in LoadFields, so that each path is checked under its
    // own field.
    for (const auto& [field, path] : {std::pair{"pt1", &pt1Path}, std::pair{"pt2", &pt2Path}}) {
        Engine::ChildPath::CheckObject(fields, *GetGameObject(), field, *path);
    }
}

void RoomCameraBounds::Awake()
{
    // Assigns both references without testing them first, so corners set before waking give way to
    // what the paths find.
    pt1 = Engine::ChildPath::FindObject(*GetGameObject(), pt1Path);
    pt2 = Engine::ChildPath::FindObject(*GetGameObject(), pt2Path);
}

Engine::Bounds RoomCameraBounds::Get() const
{
    Engine::Bounds bounds;
    const Engine::GameObject* first = pt1.Get();
    const Engine::GameObject* second = pt2.Get();
    if (!first || !second) {
        // With both corners missing, only pt1 is named.
        Engine::Log::Error("[RoomCameraBounds] '" + GetGameObject()->Name() + "' lacks " + (first ? "pt2" : "pt1") +
                           "; the camera area is empty");
        bounds.center = GetGameObject()->GetTransform().Position();
        return bounds;
    }
    const glm::vec3 a = first->GetTransform().Position();
    const glm::vec3 b = second->GetTransform().Position();
    // Extents are half sizes, hence the shared factor: corners at x 2 and 10, z 4 and 20 give the
    // centre (6, 0, 12) and the extents (4, 5000, 8).
    bounds.center = glm::vec3((a.x + b.x) * 0.5f, 0.0f, (a.z + b.z) * 0.5f);
    bounds.extents = glm::vec3(b.x - a.x, HEIGHT, b.z - a.z) * 0.5f;
    return bounds;
}

void RoomCameraBounds::SetBounds(const glm::vec3& first, const glm::vec3& second)
{
    Engine::GameObject* self = GetGameObject();
    if (!pt1) self->CreateChild("pt1");
    if (!pt2) self->CreateChild("pt2");
    pt1 = self->GetChild(0);
    if (self->ChildCount() > 1) pt2 = self->GetChild(1);
    pt1->GetTransform().SetPosition(first);
    if (pt2) pt2->GetTransform().SetPosition(second);
}

} // namespace Cindral::Dungeon::Exploration
