/*
 * Builds each kind of tween and registers it with the current application's engine, which is
 * looked up afresh on every call. Most transform tweens are a getter and setter pair given to To,
 * which registers the tween, and then pass through Targeted, which ties it to the transform. The
 * lambdas hold a plain Transform pointer and read the transform when they are called, not when the
 * tween is made. The kill functions forward to the engine.
 */
#include "platform/tweens/Tweens.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/AddRotationTween.h"
#include "platform/tweens/PathTween.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/ShakeTween.h"
#include "platform/tweens/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

// Keeps the index valid for a glm::vec3: -1 becomes 0 and 5 becomes 2.
int ClampAxis(int axis)
{
    return std::clamp(axis, 0, 2);
}

// The getter and setter capture a raw pointer, so a transform tween built with To needs this step:
// the target's lifetime is what stops the setter from running on a destroyed transform. It returns
// the same pointer with its concrete type kept.
template <class T>
std::shared_ptr<T> Targeted(std::shared_ptr<T> tween, const Transform& transform)
{
    tween->SetTarget(&transform);
    return tween;
}

} // namespace

TweenEngine* Tweens::Engine()
{
    Application* app = Application::Current();
    return app ? &app->Tweens() : nullptr;
}

void Tweens::Register(const std::shared_ptr<Tween>& tween)
{
    if (TweenEngine* engine = Engine()) {
        engine->Add(tween);
        return;
    }
    Log::Warning("Tweens: no application runs; the tween is dropped");
    // Killing the tween makes it inactive, so the factory methods can still return a non-null
    // pointer that callers may chain on or query.
    tween->Kill();
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::Move(Transform& transform, glm::vec3 end, float duration, bool local)
{
    Transform* t = &transform;
    if (local) {
        return Targeted(To<glm::vec3>([t] { return t->LocalPosition(); },
                                      [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end, duration),
                        transform);
    }
    return Targeted(To<glm::vec3>([t] { return t->Position(); }, [t](const glm::vec3& v) { t->SetPosition(v); },
                                  end, duration),
                    transform);
}

std::shared_ptr<ValueTween<float>> Tweens::MoveAxis(Transform& transform, int axis, float end, float duration,
                                                    bool local)
{
    Transform* t = &transform;
    const int a = ClampAxis(axis);
    return Targeted(To<float>([t, a, local] { return (local ? t->LocalPosition() : t->Position())[a]; },
                              [t, a, local](const float& v) {
                                  // The whole position is read again on every update and just one
                                  // component replaced, so an x tween and a y tween can run on the
                                  // same transform without undoing each other.
                                  glm::vec3 p = local ? t->LocalPosition() : t->Position();
                                  p[a] = v;
                                  local ? t->SetLocalPosition(p) : t->SetPosition(p);
                              },
                              end, duration),
                    transform);
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::Scale(Transform& transform, glm::vec3 end, float duration)
{
    Transform* t = &transform;
    return Targeted(To<glm::vec3>([t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); },
                                  end, duration),
                    transform);
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::Scale(Transform& transform, float uniform, float duration)
{
    return Scale(transform, glm::vec3(uniform), duration);
}

std::shared_ptr<ValueTween<float>> Tweens::ScaleAxis(Transform& transform, int axis, float end, float duration)
{
    Transform* t = &transform;
    const int a = ClampAxis(axis);
    return Targeted(To<float>([t, a] { return t->LocalScale()[a]; },
                              [t, a](const float& v) {
                                  // As in MoveAxis, the other two components are taken from the
                                  // current scale each time, so changes made to them meanwhile are
                                  // kept.
                                  glm::vec3 s = t->LocalScale();
                                  s[a] = v;
                                  t->SetLocalScale(s);
                              },
                              end, duration),
                    transform);
}

std::shared_ptr<Tween> Tweens::Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration, RotateMode mode,
                                      bool local)
{
    Transform* t = &transform;
    // Euler angles are blended as three plain numbers, so whole turns count. From (0, 0, 0) to (0,
    // 350, 0) this branch turns 350 degrees forward, while the quaternion branch below takes the
    // short way, 10 degrees back. An end of (0, 360, 0) is a full turn here and no visible turn
    // there.
    if (mode == RotateMode::FullDifference) {
        return Targeted(To<glm::vec3>([t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); },
                                      [t, local](const glm::vec3& v) {
                                          local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v);
                                      },
                                      eulerDegrees, duration),
                        transform);
    }
    return Targeted(To<glm::quat>([t, local] { return local ? t->LocalRotation() : t->Rotation(); },
                                  [t, local](const glm::quat& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); },
                                  Transform::EulerToQuat(eulerDegrees), duration),
                    transform);
}

std::shared_ptr<Tween> Tweens::RotateBy(Transform& transform, glm::vec3 eulerOffset, float duration, bool localAxes)
{
    // Built and registered by hand, because To makes nothing but ValueTween objects.
    auto tween = std::make_shared<AddRotationTween>(transform, eulerOffset, duration, localAxes);
    Register(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::LookAt(Transform& transform, glm::vec3 point, float duration, bool yawOnly, glm::vec3 up)
{
    // The facing is fixed now, from where the transform stands; the turn itself starts later.
    const glm::quat before = transform.Rotation();
    glm::vec3 direction = point - transform.Position();
    // Dropping the height difference leaves a level direction: from (0, 1, 0) to the point (3, 5,
    // 4), the direction (3, 4, 4) becomes (3, 0, 4).
    if (yawOnly) {
        direction.y = 0.0f;
    }
    glm::quat facing = before;
    // The direction has no usable length when the point lies on the transform, or straight above
    // or below it with yawOnly. The end rotation then stays the present one.
    if (glm::dot(direction, direction) > 1e-12f) {
        // The transform itself is used to work out the facing: turn it, read the result, then put
        // the old rotation back. Without the last step the object would snap to its goal before
        // the tween starts.
        transform.LookAt(transform.Position() + direction, up);
        facing = transform.Rotation();
        transform.SetRotation(before);
    }
    Transform* t = &transform;
    return Targeted(To<glm::quat>([t] { return t->Rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); },
                                  facing, duration),
                    transform);
}

std::shared_ptr<Tween> Tweens::Path(Transform& transform, std::vector<glm::vec3> points, float duration,
                                    bool orientToPath)
{
    auto tween = std::make_shared<PathTween>(transform, std::move(points), duration, orientToPath);
    Register(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                                             float randomness, bool fadeOut)
{
    // The engine is needed before the tween exists, since the shake takes its random generator by
    // reference. That is why the case without an application is handled here and not left to
    // Register.
    TweenEngine* engine = Engine();
    if (!engine) {
        Log::Warning("Tweens: no application runs; the shake is dropped");
        return Empty();
    }
    auto tween = std::make_shared<ShakeTween>(transform, duration, strength, vibrato, randomness, fadeOut,
                                              engine->Random());
    Register(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::Counter(int from, int to, float duration, std::function<void(int)> setter)
{
    // There is no getter to read, so the start value has to be set below. To has already
    // registered the tween, but the engine first advances it in a later pass of Update, so the
    // value arrives in time.
    auto tween = To<float>(nullptr,
                           [setter = std::move(setter)](const float& v) {
                               // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The
                               // blend is not clamped, so an ease that overshoots to 1.1 on a
                               // count from 0 to 10 passes 11 to the setter.
                               if (setter) setter(static_cast<int>(std::lround(v)));
                           },
                           static_cast<float>(to), duration);
    tween->SetStartValue(static_cast<float>(from));
    return tween;
}

std::shared_ptr<Tween> Tweens::Empty()
{
    // Each call makes a new object that is never registered, so it takes up no engine capacity.
    auto tween = std::make_shared<Tween>();
    tween->Kill();
    return tween;
}

std::shared_ptr<Sequence> Tweens::NewSequence()
{
    auto sequence = std::make_shared<Sequence>();
    // Add recognises a sequence by its dynamic type and counts it against the sequence capacity,
    // not the tween one.
    Register(sequence);
    return sequence;
}

int Tweens::KillAll(bool complete)
{
    TweenEngine* engine = Engine();
    return engine ? engine->KillAll(complete) : 0;
}

int Tweens::KillById(int id, bool complete)
{
    TweenEngine* engine = Engine();
    return engine ? engine->KillById(id, complete) : 0;
}

int Tweens::KillById(std::string_view id, bool complete)
{
    TweenEngine* engine = Engine();
    return engine ? engine->KillById(id, complete) : 0;
}

int Tweens::KillByTag(std::string_view tag, bool complete)
{
    TweenEngine* engine = Engine();
    return engine ? engine->KillByTag(tag, complete) : 0;
}

int Tweens::KillByTarget(const void* target, bool complete)
{
    TweenEngine* engine = Engine();
    return engine ? engine->KillByTarget(target, complete) : 0;
}

} // namespace Brasswick::Engine
