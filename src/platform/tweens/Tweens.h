#pragma once

#include "platform/tweens/RotateMode.h"
#include "platform/tweens/ValueTween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Brasswick::Engine {

class Sequence;
class Transform;
class TweenEngine;

// Makes tweens and hands them to the current application's TweenEngine
// (Application::Current()->Tweens()); without an application the tween is made inactive
// and a warning logged. Every tween here plays with Easing::Default unless SetEase says
// otherwise. Transform tweens target their transform: they die silently with it, and
// KillByTarget(&transform) or KillByTarget(gameObject's transform) stops them.
class Tweens {
public:
    // Any value through a getter and a setter: float, glm::vec2/3/4, glm::quat, Color.
    template <class T>
    static std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                             std::type_identity_t<std::function<void(const T&)>> setter, T end,
                                             float duration)
    {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        Register(tween);
        return tween;
    }

    // World position (or local with local = true).
    static std::shared_ptr<ValueTween<glm::vec3>> Move(Transform& transform, glm::vec3 end, float duration,
                                                       bool local = false);
    // One axis (0 x, 1 y, 2 z) of the world (or local) position.
    static std::shared_ptr<ValueTween<float>> MoveAxis(Transform& transform, int axis, float end, float duration,
                                                       bool local = false);
    static std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, glm::vec3 end, float duration);
    static std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, float uniform, float duration);
    static std::shared_ptr<ValueTween<float>> ScaleAxis(Transform& transform, int axis, float end, float duration);
    // To Euler angles (degrees) of the world (or local) rotation. Speed-based: degrees/second.
    static std::shared_ptr<Tween> Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration,
                                         RotateMode mode = RotateMode::Shortest, bool local = false);
    // By an Euler offset, blendable: several such tweens on one transform add up.
    static std::shared_ptr<Tween> RotateBy(Transform& transform, glm::vec3 eulerOffset, float duration,
                                           bool localAxes = false);
    // Turns the world rotation to face the point (the shortest way); with yawOnly it turns
    // about the vertical only, otherwise it looks straight at it with `up` kept up.
    static std::shared_ptr<Tween> LookAt(Transform& transform, glm::vec3 point, float duration, bool yawOnly = true,
                                         glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));
    // Straight segments through the points, from the start position; see PathTween.
    static std::shared_ptr<Tween> Path(Transform& transform, std::vector<glm::vec3> points, float duration,
                                       bool orientToPath = false);
    // See ShakeTween.
    static std::shared_ptr<Tween> ShakeRotation(Transform& transform, float duration, glm::vec3 strength,
                                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // A whole-number count from `from` to `to`, rounded to the nearest on every update.
    static std::shared_ptr<Tween> Counter(int from, int to, float duration, std::function<void(int)> setter);
    // A tween that is already over: the "nothing running" value for a tween field.
    static std::shared_ptr<Tween> Empty();
    static std::shared_ptr<Sequence> NewSequence();

    // Control of the current engine's tweens (0 without an application); see TweenEngine.
    static int KillAll(bool complete = false);
    static int KillById(int id, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillByTag(std::string_view tag, bool complete = false);
    static int KillByTarget(const void* target, bool complete = false);

    // The current application's engine, or null.
    static TweenEngine* Engine();

private:
    static void Register(const std::shared_ptr<Tween>& tween);
};

} // namespace Brasswick::Engine
