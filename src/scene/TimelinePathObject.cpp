/*
 * Moves a scene object along a list of points by handing their positions to a path tween, and
 * gives the scene editor texts about that path's length and time. Loading stores only paths and
 * numbers; objects are looked up when the component is enabled or a text is asked for. Enabling
 * reports points it cannot find, while measuring skips them silently.
 */
#include "scene/TimelinePathObject.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "scene/ScenePath.h"
#include "scene/TimelineObjectFields.h"

#include <glm/geometric.hpp>

#include <sstream>

namespace Cindral::Scene {

namespace {

std::string Number(float value)
{
    // A stream drops trailing zeros: 2.5 gives "2.5", where std::to_string would give "2.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

void TimelinePathObject::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    source = fields.GetString("source", source);
    if (fields.Has("path")) path = fields.GetStringList("path");
    speed = fields.GetFloat("speed", speed);
    easing = TimelineObjectFields::ReadEase(fields, "easing", easing);
    if (speed <= 0.0f) {
        Brasswick::Engine::Log::Warning(fields.Context() + ": field 'speed': " + Number(speed) +
                                        " is not above 0; the object will not move");
    }
}

float TimelinePathObject::Length() const
{
    float total = 0.0f;
    const Brasswick::Engine::GameObject* previous = nullptr;
    for (const std::string& point : path) {
        const Brasswick::Engine::GameObject* at = ScenePath::Find(*GetGameObject(), point);
        // A missing point is bridged: with A, a missing point and C, the distance from A to C is
        // counted. The way from source to the first point is not part of the total.
        if (!at) continue;
        if (previous) total += glm::distance(previous->GetTransform().Position(), at->GetTransform().Position());
        previous = at;
    }
    return total;
}

std::string TimelinePathObject::Distance() const
{
    return "Distance: " + Number(Length());
}

std::string TimelinePathObject::TotalDuration() const
{
    // A length of 10 at speed 4 gives "Total duration: 2.5s"; a speed of 0 or less gives 0 instead
    // of a division.
    return "Total duration: " + Number(speed > 0.0f ? Length() / speed : 0.0f) + "s";
}

void TimelinePathObject::OnEnable()
{
    if (speed <= 0.0f) return;
    Brasswick::Engine::GameObject* moved = TimelineObjectFields::Find(*GetGameObject(), "source", source);
    if (!moved) return;
    std::vector<glm::vec3> points;
    for (Brasswick::Engine::GameObject* point : TimelineObjectFields::FindAll(*GetGameObject(), "path", path)) {
        points.push_back(point->GetTransform().Position());
    }
    if (points.empty()) return;
    auto tween = Brasswick::Engine::Tweens::Path(moved->GetTransform(), std::move(points), speed);
    tween->SetSpeedBased(true);
    tween->SetEase(easing);
}

} // namespace Cindral::Scene
