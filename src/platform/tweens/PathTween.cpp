/*
 * Begin measures the path from the transform's current position, and Distance then reports that
 * length for speed-based timing. Evaluate turns eased progress into a distance, places and turns
 * the transform, and reports waypoints last, when the pose is already set.
 */
#include "platform/tweens/PathTween.h"

#include "platform/tweens/TweenValues.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

PathTween::PathTween(Transform& transform, std::vector<glm::vec3> points, float duration, bool orientToPath)
    : transform(&transform), points(std::move(points)), orient(orientToPath)
{
    SetDurationValue(duration);
    SetTarget(&transform);
}

bool PathTween::Begin()
{
    // Clearing first lets a repeated Begin measure afresh from the new start.
    nodes.clear();
    lengths.clear();
    nodes.push_back(transform->Position());
    lengths.push_back(0.0f);
    bool finite = TweenValues::IsFinite(nodes.front());
    for (const glm::vec3& point : points) {
        finite = finite && TweenValues::IsFinite(point);
        lengths.push_back(lengths.back() + TweenValues::Distance(nodes.back(), point));
        nodes.push_back(point);
    }
    total = lengths.back();
    reached = 1;
    lastLoop = 0;
    return finite;
}

// Needs at least two nodes. With lengths 0, 3, 7 and distance 5, the first greater length is 7, so
// the segment is 1 and t is 2/4. At distance 7 nothing is greater, and the clamp picks the last
// segment with t = 1.
glm::vec3 PathTween::PointAt(float distance, int& segment) const
{
    const auto it = std::upper_bound(lengths.begin(), lengths.end(), distance);
    segment = std::clamp(static_cast<int>(it - lengths.begin()) - 1, 0, static_cast<int>(nodes.size()) - 2);
    const float span = lengths[segment + 1] - lengths[segment];
    const float t = span > 0.0f ? (distance - lengths[segment]) / span : 1.0f;
    return nodes[segment] + (nodes[segment + 1] - nodes[segment]) * t;
}

void PathTween::Evaluate(float eased, float linear, int loop)
{
    (void)linear;
    if (nodes.size() < 2) {
        return;
    }
    if (loop != lastLoop) {
        lastLoop = loop;
        reached = 1;
    }
    // The clamp holds overshooting eases to the ends of the path.
    const float distance = std::clamp(eased, 0.0f, 1.0f) * total;
    int segment = 0;
    const glm::vec3 position = PointAt(distance, segment);
    transform->SetPosition(position);
    if (orient) {
        glm::vec3 ahead = nodes[segment + 1] - nodes[segment];
        ahead.y = 0.0f;
        // A vertical or zero-length segment has no heading, so the present facing stays.
        if (glm::dot(ahead, ahead) > 1e-12f) {
            transform->LookAt(position + ahead);
        }
    }
    // Waypoints reached so far, in order (a long frame may pass several).
    const int count = static_cast<int>(nodes.size());
    // The second test takes the remaining nodes at the end of the curve, whatever rounding does to
    // the distance.
    while (reached < count && (lengths[reached] <= distance || eased >= 1.0f)) {
        const int index = reached - 1;
        ++reached;
        if (onWaypoint) {
            Fire([this, index] { onWaypoint(index); }, "OnWaypoint");
        }
        // The callback may have killed this tween.
        if (!IsActive()) {
            return;
        }
    }
}

void PathTween::ApplyEnd()
{
    if (!points.empty() && TweenValues::IsFinite(points.back())) {
        transform->SetPosition(points.back());
    }
}

} // namespace Brasswick::Engine
