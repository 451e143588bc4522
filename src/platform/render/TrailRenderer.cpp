/*
 * Keeps timestamped positions, oldest first, and hands them to the line as a whole list on every
 * late update. Expired points leave the front before a new one joins the back.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <glm/geometric.hpp>

namespace Brasswick::Engine {

void TrailRenderer::Clear()
{
    trail.clear();
    SetPositions({});
}

void TrailRenderer::LateUpdate()
{
    const double now = Time::TimeSinceStartup();
    while (!trail.empty() && now - trail.front().born > time) trail.pop_front();
    const glm::vec3 here = GetTransform()->Position();
    // Distance is measured from the last stored point, so slow steps add up: at 0.1, steps of 0.04
    // store a point on the third.
    if (emitting && (trail.empty() || glm::length(here - trail.back().position) >= minVertexDistance)) {
        // At the cap the oldest point goes before its time is up.
        if (trail.size() >= static_cast<std::size_t>(kMaxPoints)) trail.pop_front();
        trail.push_back({here, now});
    }
    std::vector<glm::vec3> points;
    points.reserve(trail.size());
    for (const Point& point : trail) points.push_back(point.position);
    SetPositions(std::move(points));
}

void TrailRenderer::LoadFields(const FieldReader& fields)
{
    LineRenderer::LoadFields(fields);
    // Follows the base's load so that it overrides any value read there.
    useWorldSpace = true;
    time = fields.GetFloat("time", time);
    minVertexDistance = fields.GetFloat("minVertexDistance", minVertexDistance);
    emitting = fields.GetBool("emitting", emitting);
}

} // namespace Brasswick::Engine
