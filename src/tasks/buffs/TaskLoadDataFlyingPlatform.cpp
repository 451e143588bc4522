/*
 * Moves a platform to the start of its saved route in stages set apart by frame waits: the
 * container's children are detached, the platform is teleported, then the children and the nodes
 * that belong on it are put under the container. The children member carries the detached
 * transforms across the waits. When both route points are known, a grid refresh effect finishes
 * the work.
 */
#include "tasks/buffs/TaskLoadDataFlyingPlatform.h"

#include "blackbox/StepGameObjectTeleport.h"
#include "blackbox/StepTransformReparent.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/PlatformNodesToReattach.h"

#include <memory>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

void Warn(const Entities::FlyingPlatform& platform, const std::string& problem)
{
    Brasswick::Engine::Log::Warning("[TaskLoadDataFlyingPlatform] " + platform.GetGameObject()->Name() + ": " + problem);
}

// Gives no value for an empty route slot or a route without points. The index itself is not
// checked, so the caller must pass one inside paths.
std::optional<glm::vec3> FirstPoint(const Entities::FlyingPlatformData& record, std::size_t index)
{
    const auto& path = record.paths[index];
    if (!path || path->points.empty()) return std::nullopt;
    return path->points.front();
}

} // namespace

Brasswick::Engine::Routine TaskLoadDataFlyingPlatform::Setup()
{
    const auto record = item->GetFlyingPlatformData();
    Brasswick::Engine::GameObject* container = item->GetContainer();
    Brasswick::Engine::Transform* containerTransform = container ? &container->GetTransform() : nullptr;

    // Emptied first so that a second run would not reattach transforms kept from an earlier one.
    children.clear();
    for (std::size_t i = 0; container && i < container->ChildCount(); ++i) {
        Brasswick::Engine::Transform* child = &container->GetChild(i)->GetTransform();
        children.emplace_back(child);
        AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(child, nullptr, false));
    }
    // Keeps detaching and teleporting in separate frames, since a child still under the container
    // would be carried along.
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // Where the route it was on begins, and where its first route begins; none without routes.
    std::optional<glm::vec3> start;
    std::optional<glm::vec3> origin;
    if (!record || record->paths.empty()) {
        Warn(*item, "it was saved without routes; it stays where it is and keeps its cells");
    } else {
        std::size_t index = 0;
        // The sign is tested before the cast, because a negative number turned into size_t would
        // become huge. With 3 routes, 0 to 2 are kept, while -1 and 3 fall back to route 0.
        if (record->path >= 0 && static_cast<std::size_t>(record->path) < record->paths.size()) {
            index = static_cast<std::size_t>(record->path);
        } else {
            Warn(*item, "it was saved on route " + std::to_string(record->path) + " of " +
                            std::to_string(record->paths.size()) + "; it goes back to the first route");
        }
        start = FirstPoint(*record, index);
        origin = FirstPoint(*record, 0);
        if (!start || !origin) Warn(*item, "a route it needs has no points; it stays where it is and keeps its cells");
    }
    // Without both points no teleport is queued, yet the wait and the reattaching below still
    // happen, so the children do not stay detached.
    if (start && origin) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTeleport>(item->GetGameObject(), *start));
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // Two waits have passed since the references were stored, so each is tested again before use.
    for (const auto& child : children) {
        if (child && containerTransform) {
            AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(child.Get(), containerTransform, false));
        }
    }
    if (containerTransform) {
        for (Brasswick::Engine::Transform* node : PlatformNodesToReattach(*item)) {
            AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(node, containerTransform, false));
        }
    }
    if (start && origin) {
        // Read after the wait that follows the teleport, and measured from the first route's start
        // rather than from where the platform stood before. If the first route begins at x = 2 and
        // the saved one at x = 10, the platform stands at 10 and the offset is 8 along x; on the
        // first route it is zero.
        const glm::vec3 offset = item->GetGameObject()->GetTransform().Position() - *origin;
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectIPlatformRefreshGridNode>(item, offset));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
