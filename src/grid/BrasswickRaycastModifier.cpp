/*
 * Drops path points that a clear line can skip. Apply runs the passes and asks ValidateLine about
 * the two neighbours of each inner point; between passes it may call Subdivide, which gives later
 * passes more points to cut corners with. Only vectorPath is edited and path.nodes stays as it
 * was, so the two lists can differ in length afterwards.
 */
#include "grid/BrasswickRaycastModifier.h"

#include "grid/PathFinding.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/pathfinding/LinecastResult.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Physics.h"
#include "platform/render/Ray.h"
#include "platform/scene/FieldReader.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Grids {

void BrasswickRaycastModifier::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    PathModifier::LoadFields(fields);
    useRaycasting = fields.GetBool("useRaycasting", useRaycasting);
    mask = fields.GetInt("mask", mask);
    thickRaycast = fields.GetBool("thickRaycast", thickRaycast);
    thickRaycastRadius = fields.GetFloat("thickRaycastRadius", thickRaycastRadius);
    raycastOffset = fields.GetVec3("raycastOffset", raycastOffset);
    subdivideEveryIter = fields.GetBool("subdivideEveryIter", subdivideEveryIter);
    iterations = fields.GetInt("iterations", iterations);
    useGraphRaycasting = fields.GetBool("useGraphRaycasting", useGraphRaycasting);
}

void BrasswickRaycastModifier::Apply(Brasswick::Engine::Path& path)
{
    if (iterations <= 0) return;
    if (!useRaycasting && !useGraphRaycasting) {
        Brasswick::Engine::Log::Warning(kNoRaycastWarning);
        return;
    }
    std::vector<glm::vec3>& points = path.vectorPath;
    for (std::int32_t pass = 0; pass < iterations; ++pass) {
        if (pass > 0 && subdivideEveryIter) Subdivide(points);
        std::size_t i = 0;
        // After an erase i stays put, so the same anchor is tried against the next point: with
        // every line clear, five points shrink to 4, 3 and then 2 while i is 0. The first and last
        // points are never erased.
        while (i + 2 < points.size()) {
            if (ValidateLine(nullptr, nullptr, points[i], points[i + 2])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i + 1));
            } else {
                ++i;
            }
        }
    }
}

bool BrasswickRaycastModifier::ValidateLine(const Brasswick::Engine::GridGraphNode* firstNode,
                                            const Brasswick::Engine::GridGraphNode* secondNode,
                                            const glm::vec3& firstPoint, const glm::vec3& secondPoint) const
{
    if (useRaycasting) {
        Brasswick::Engine::PhysicsWorld* world = Brasswick::Engine::Physics::World();
        const glm::vec3 from = firstPoint + raycastOffset;
        const glm::vec3 to = secondPoint + raycastOffset;
        // With no physics world this test counts as passed, and the graph test below can still
        // reject the line.
        if (world) {
            if (thickRaycast && thickRaycastRadius > 0.0f) {
                const glm::vec3 step = to - from;
                const float length = glm::length(step);
                // The length check keeps the division from producing NaN; two coincident points
                // count as clear here.
                if (length > 0.0f &&
                    !world->SphereCastAll(Brasswick::Engine::Ray{from, step / length}, thickRaycastRadius, length, mask).empty()) {
                    return false;
                }
            } else if (world->Linecast(from, to, mask)) {
                return false;
            }
        }
    }
    if (useGraphRaycasting) {
        // A missing first node triggers both lookups, so a given secondNode is replaced too. If
        // either node is still null, the graph does not object to the line.
        if (!firstNode) {
            if (const Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active()) {
                firstNode = pathfinder->GetNearest(firstPoint, constraint).node;
                secondNode = pathfinder->GetNearest(secondPoint, constraint).node;
            }
        }
        if (firstNode && secondNode) {
            // A line between nodes of different graphs is rejected, since the linecast below runs
            // on one graph only.
            if (firstNode->Graph() != secondNode->Graph()) return false;
            if (const Brasswick::Engine::GridGraph* graph = firstNode->Graph()) {
                Brasswick::Engine::LinecastResult hit;
                std::vector<Brasswick::Engine::GridGraphNode*> trace;
                if (PathFinding::Linecast(*graph, firstPoint, secondPoint, firstNode, hit, trace)) return false;
            }
        }
    }
    return true;
}

void BrasswickRaycastModifier::Subdivide(std::vector<glm::vec3>& points)
{
    const std::size_t n = points.size();
    // Besides having no segment to split, an empty list would make n - 1 wrap around.
    if (n < 2) return;
    std::vector<glm::vec3> result;
    result.reserve(n * 3);
    // Each segment adds its start and two inner points, so 0 to 10 gives 0, 3.3 and 6.6; the last
    // point is added once after the loop.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        result.push_back(points[k]);
        result.push_back(points[k] + (points[k + 1] - points[k]) * 0.33f);
        result.push_back(points[k] + (points[k + 1] - points[k]) * 0.66f);
    }
    result.push_back(points[n - 1]);
    points = std::move(result);
}

} // namespace Cindral::Dungeon::Grids
