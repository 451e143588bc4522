/*
 * Moves a scene object along a path by starting a timed tween and watching it through a shared
 * progress record. Start turns path length and speed into a duration and raises the in-progress
 * flag; the tween's callbacks count waypoints and lower the flag, and Update reports done once it
 * is down. Cases that need no tween leave the flag down, so they never hold the step.
 */
#include "blackbox/StepGameObjectTranslate.h"

#include "blackbox/StepWarnings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectTranslate::StepGameObjectTranslate(Brasswick::Engine::GameObject* gameObject, std::vector<glm::vec3> path,
                                                 float speed, bool, Brasswick::Engine::Ease ease)
    : StepItem(gameObject), path(std::move(path)), speed(speed), ease(ease)
{
}

void StepGameObjectTranslate::Start()
{
    progress->moveInProgress = false;
    if (path.empty()) return;
    Brasswick::Engine::GameObject* object = item.Get();
    if (!object) {
        StepWarnings::Missing(*this, "scene object");
        return;
    }
    Brasswick::Engine::Transform& transform = object->GetTransform();
    // The negated comparison also catches NaN, which fails every comparison; infinity passes it
    // and needs the second test.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        Brasswick::Engine::Log::Error("[StepGameObjectTranslate] the speed " + std::to_string(speed) + " of " +
                                      object->Name() + " cannot time a move; it goes to the last point at once");
        transform.SetPosition(path.back());
        progress->index = static_cast<std::int32_t>(path.size());
        return;
    }
    // The way from the current position to the first point counts too: from (0, 0, 0) through (3,
    // 0, 0) and (3, 4, 0) the length is 3 + 4 = 7, so a speed of 2 gives 3.5 seconds.
    float length = glm::distance(transform.Position(), path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    // Raised before the tween exists, so that no callback's lowering of the flag can be
    // overwritten.
    progress->moveInProgress = true;
    const auto count = static_cast<std::int32_t>(path.size());
    auto tween = Brasswick::Engine::Tweens::Path(transform, path, length / speed);
    tween->SetEase(ease);
    tween->OnWaypoint([state = progress, count](int) {
        if (state->index < count) ++state->index;
    });
    tween->OnComplete([state = progress] { state->moveInProgress = false; });
    // A killed move must lower the flag as well, or Update would hold the step for as long as the
    // object lives.
    tween->OnKill([state = progress] { state->moveInProgress = false; });
}

bool StepGameObjectTranslate::Update(float)
{
    // An object destroyed mid-move takes its tween with it silently.
    if (progress->moveInProgress && !item) progress->moveInProgress = false;
    return !progress->moveInProgress;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
