/*
 * Links the cells of a battle grid to their neighbours and to the path finder's graph nodes, and
 * decides whether a step between two cells may pass a corner. Initialize gathers the covered graph
 * nodes, builds the neighbour table and probes the ground; the rays and distances start from the
 * graph node's position, so that node has to be set first. RefreshConnections fills parallel lists
 * and nine-slot tables in one pass, and GetNode, GetDirection and the corner rule read these
 * without casting rays again. The corner rule reads the target's table as well as this cell's, so
 * both must be current. SetWalkable and Scan leave the tables alone and pass updates to the active
 * path finder.
 */
#include "grid/GridNode.h"

#include "framework/Utils/NumberText.h"
#include "framework/rendering/Engine3DLayer.h"
#include "grid/GraphUpdateScan.h"
#include "grid/GraphUpdateWalkable.h"
#include "grid/Grid.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridDirection.h"
#include "grid/IGridNodeDirection.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Physics.h"
#include "platform/render/Ray.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Cindral::Dungeon::Grids {

namespace {

// The step of each of the square's straight directions, as the corner rule reads their slots.
glm::ivec3 StraightOffset(const IGridNodeDirection& direction)
{
    // Directions are told apart by address, and whatever is not one of the first three counts as
    // right, so callers must pass one of the four straight directions.
    if (&direction == &GridConfigSquare::top) return {0, 0, 1};
    if (&direction == &GridConfigSquare::bottom) return {0, 0, -1};
    if (&direction == &GridConfigSquare::left) return {-1, 0, 0};
    return {1, 0, 0};
}

using Brasswick::Engine::Physics;
using Brasswick::Rendering::Engine3DLayer;
using ENVIRONMENT = Brasswick::Rendering::EngineConfig::ENVIRONMENT;

// A cell outside any grid measures itself with the square layout.
const IGridConfig& ConfigOf(const Grid* grid)
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid for cells without a grid.
    static const GridConfigDefault square;
    return grid ? grid->GetConfig() : square;
}

constexpr float kDegrees = 180.0f / 3.14159265358979f;

float Wrap360(float degrees)
{
    // fmod keeps the sign of its input, so -45 stays -45 here and becomes 315 on the next line. A
    // tiny negative such as -0.00001 would land just under 360, which the last check turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A hair below a full turn is no turn.
    if (wrapped > 359.9999f) wrapped = 0.0f;
    return wrapped + 0.0f;  // no "-0" in texts
}

// The Euler angles (about x, y, z, the turn applied z, then x, then y) of the shortest turn
// that brings world up onto `normal`.
glm::vec3 EulerFromUpTo(glm::vec3 normal)
{
    // The negated test also catches a NaN length, which a plain comparison with zero would let
    // through to the division.
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (!(length > 0.0f)) return glm::vec3(0.0f);
    normal /= length;
    const float a = normal.x;
    const float b = normal.z;
    const float c = normal.y;
    float r[3][3];
    // The general formula divides by 1 + c, which goes to zero as the normal nears straight down.
    // The fixed matrix used instead gives ex = 0, ey = 180 and ez = 180, the same turn as half a
    // turn about x.
    if (c < -0.999999f) {
        // Straight down: half a turn about x.
        r[0][0] = 1.0f, r[0][1] = 0.0f, r[0][2] = 0.0f;
        r[1][0] = 0.0f, r[1][1] = -1.0f, r[1][2] = 0.0f;
        r[2][0] = 0.0f, r[2][1] = 0.0f, r[2][2] = -1.0f;
    } else {
        // Rodrigues' formula for the turn about up x normal.
        const float k = 1.0f / (1.0f + c);
        // The middle column comes out as (a, c, b), the normal itself, because the matrix must
        // carry up onto it.
        r[0][0] = 1.0f - a * a * k, r[0][1] = a, r[0][2] = -a * b * k;
        r[1][0] = -a, r[1][1] = 1.0f - (a * a + b * b) * k, r[1][2] = -b;
        r[2][0] = -a * b * k, r[2][1] = b, r[2][2] = 1.0f - b * b * k;
    }
    // Rounding can push the entry a hair past 1, where asin would give NaN. For a normal halfway
    // between up and +z, b is 0.7071 and the result is (45, 0, 0); halfway between up and +x, ez
    // is -45 and the result is (0, 0, 315).
    const float sx = std::clamp(-r[1][2], -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::abs(sx) < 0.99999f) {
        ey = std::atan2(r[0][2], r[2][2]);
        ez = std::atan2(r[1][0], r[1][1]);
    } else {
        // With x at a quarter turn the y and z turns share one axis and cannot be separated, so z
        // stays 0 and y takes the whole remainder.
        ey = std::atan2(-r[2][0], r[0][0]);
    }
    return {Wrap360(ex * kDegrees), Wrap360(ey * kDegrees), Wrap360(ez * kDegrees)};
}

std::string VectorText(const glm::vec3& v)
{
    using Brasswick::Utils::NumberText;
    std::string text = "(";
    text += NumberText::Of(v.x);
    text += ", ";
    text += NumberText::Of(v.y);
    text += ", ";
    text += NumberText::Of(v.z);
    text += ")";
    return text;
}

// The mask of the grid graph's own slot, so an update touches that graph only.
std::uint32_t MaskOf(const Brasswick::Engine::GridGraphNode& node)
{
    const int index = node.GraphIndex();
    // A node with a negative graph index gets an empty mask. The modulo keeps the shift below 32,
    // since shifting a 32-bit value by 32 or more is undefined; index 3 gives 8.
    return index < 0 ? 0u : 1u << (static_cast<unsigned>(index) % 32u);
}

} // namespace

GridNode::GridNode(Grid* grid, int x, int z) : x(x), y(0), z(z), grid(grid)
{
    // There is no graph node yet, so these bounds sit at the origin until SetGraphNode centres
    // them. The grid's configuration is read here already and must exist before its cells are
    // made.
    SetBounds();
}

GridNode::GridNode(Grid* grid, int x, int y, int z, glm::vec3 position, Brasswick::Engine::GridGraphNode* graphNode)
    : x(x), y(y), z(z), grid(grid), graphNode(graphNode), position(position)
{
    if (graphNode) graphNodes.push_back(graphNode);
    SetBounds();
}

void GridNode::SetBounds()
{
    const glm::vec3 size = ConfigOf(grid).GetNodeSize();
    // The box takes half sizes: 50 up and down makes the full height of 100.
    bounds = Brasswick::Engine::Bounds{Position(), glm::vec3(size.x * 0.5f, 50.0f, size.z * 0.5f)};
}

void GridNode::SetGraphNode(Brasswick::Engine::GridGraphNode* value)
{
    graphNode = value;
    SetBounds();
    // Cells already linked hold steps to and from this one: measure them all again. A grid
    // being built gives its cells their graph nodes before any table exists.
    if (!rawKnown) return;
    if (!grid) {
        RefreshSteps();
        return;
    }
    // A step's length is stored at both of its ends, so refreshing this cell alone would leave its
    // neighbours with the old distance.
    for (GridNode* cell : grid->GetNodes()) cell->RefreshSteps();
}

void GridNode::RefreshSteps()
{
    const glm::vec3 from = Position();
    // Only the distances are rewritten. The lists keep their order and length, so entry i still
    // belongs to neighbour i; links and walls are not checked again.
    for (std::size_t i = 0; i < connectedNodes.size(); ++i) connectedSteps[i] = HorizontalDistance(from, connectedNodes[i]->Position());
    for (std::size_t i = 0; i < rawNodes.size(); ++i) rawSteps[i] = HorizontalDistance(from, rawNodes[i]->Position());
}

void GridNode::Initialize()
{
    RefreshGraphNodes();
    // The neighbours are rebuilt too because their links back to this cell depend on its position
    // and on the walls between them.
    RefreshConnections(true);
    ProbeGround();
}

void GridNode::RefreshGraphNodes()
{
    if (!graphNode) return;
    Brasswick::Engine::GridGraph* graph = graphNode->Graph();
    const int resolution = ConfigOf(grid).GetGridResolution();
    // The reach on each side of the centre node: resolution 3 gives 1 and a 3 x 3 block, while 1
    // and 2 both give 0 and the centre node alone.
    const int h = std::max(resolution - 1, 0) / 2;
    if (!graph) {
        if (std::find(graphNodes.begin(), graphNodes.end(), graphNode) == graphNodes.end()) graphNodes.push_back(graphNode);
        return;
    }
    // The block is cut off at the graph's edges: at resolution 3, a cell whose node is at column
    // 0, row 0 covers columns 0 to 1 and rows 0 to 1, four nodes in a graph at least that large.
    for (int column = std::max(graphNode->X() - h, 0); column <= std::min(graphNode->X() + h, graph->Width() - 1); ++column) {
        for (int row = std::max(graphNode->Z() - h, 0); row <= std::min(graphNode->Z() + h, graph->Depth() - 1); ++row) {
            Brasswick::Engine::GridGraphNode* covered = graph->GetNode(column, row);
            // The constructor may have stored the centre node already, and repeated calls walk the
            // same block, so duplicates are skipped; otherwise a node would get the same update
            // twice.
            if (covered && std::find(graphNodes.begin(), graphNodes.end(), covered) == graphNodes.end()) {
                graphNodes.push_back(covered);
            }
        }
    }
}

// Walks the configured directions once and fills two sets of lists: the raw ones with every cell
// found, the connected ones with those no wall hides. Nodes, indices and steps of a set are pushed
// together, so the same position in each describes the same neighbour. The walkability of either
// cell plays no part.
void GridNode::RefreshConnections(bool recursion)
{
    connectedNodes.clear();
    connectedIndices.clear();
    connectedSteps.clear();
    rawNodes.clear();
    rawIndices.clear();
    rawSteps.clear();
    // From here on SetGraphNode measures the stored steps again instead of returning early.
    rawKnown = true;
    connectedNodesByDirection.clear();
    linkBySlot.fill(nullptr);
    directionBySlot.fill(nullptr);
    cornerBySlot.fill(kAskDirection);
    Brasswick::Engine::PhysicsWorld* world = Physics::World();
    // Without a physics world no ray is cast and every raw neighbour becomes linked.
    const int wall = world ? Engine3DLayer::GetLayerMask(ENVIRONMENT::NotWalkable) : 0;
    const glm::vec3 from = Position();
    for (const IGridNodeDirection* direction : ConfigOf(grid).GetAvailableDirection()) {
        GridNode* other = GetRawNode(*direction);
        if (!other) continue;
        const glm::vec3 to = other->Position();
        // The grid is not null here, because GetRawNode finds no cell without one. With a depth of
        // 10, the cell at x 2, z 3 has index 23.
        const std::uint32_t otherIndex = static_cast<std::uint32_t>(other->x * grid->Depth() + other->z);
        // The stored step ignores height, so it stays right when a scan moves cells up or down;
        // the wall ray below uses the full distance between the centres.
        const float flat = HorizontalDistance(from, to);
        rawNodes.push_back(other);
        rawIndices.push_back(otherIndex);
        rawSteps.push_back(flat);
        const glm::vec3 step = to - from;
        const float distance = std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
        bool blocked = false;
        // Two centres at the same point give no ray direction and would divide by zero, so such a
        // pair counts as unblocked.
        if (world && distance > 0.0f) {
            Brasswick::Engine::RaycastHit hit;
            blocked = world->Raycast(Brasswick::Engine::Ray{from, step / distance}, hit, distance, wall);
        }
        if (!blocked) {
            connectedNodes.push_back(other);
            connectedIndices.push_back(otherIndex);
            connectedSteps.push_back(flat);
            connectedNodesByDirection.emplace_back(direction, other);
            const glm::ivec3 offset = direction->GetOffset();
            // The first linked direction with a given offset keeps the slot. A later one with the
            // same offset is found only through connectedNodesByDirection.
            if (std::abs(offset.x) <= 1 && std::abs(offset.z) <= 1 && !directionBySlot[Slot(offset.x, offset.z)]) {
                const int slot = Slot(offset.x, offset.z);
                linkBySlot[slot] = other;
                directionBySlot[slot] = direction;
                // The corner rule's answer for the square's own directions, by slot.
                const IGridNodeDirection* first = nullptr;
                const IGridNodeDirection* second = nullptr;
                if (direction == &GridConfigSquare::top || direction == &GridConfigSquare::right ||
                    direction == &GridConfigSquare::bottom || direction == &GridConfigSquare::left) {
                    // The slot is marked only when the direction really has the offset the corner
                    // rule assumes; otherwise it keeps kAskDirection and CanCutCorner takes the
                    // long way.
                    if (offset == StraightOffset(*direction)) cornerBySlot[slot] = kStraight;
                } else if ((direction == &GridConfigSquare::topLeft || direction == &GridConfigSquare::topRight ||
                            direction == &GridConfigSquare::bottomLeft || direction == &GridConfigSquare::bottomRight) &&
                           DiagonalSides(direction, first, second)) {
                    // The target answers from its straight slots only when those hold these
                    // very directions (see CanCutCorner).
                    const glm::ivec3 a = StraightOffset(*first);
                    const glm::ivec3 b = StraightOffset(*second);
                    cornerBySlot[slot] = kDiagonal;
                    // For topLeft the sides are bottom and right, so the stored slots are Slot(0,
                    // -1) = 3 and Slot(1, 0) = 7, to be looked up in the target's table.
                    sidesBySlot[slot] = {static_cast<std::uint8_t>(Slot(a.x, a.z)), static_cast<std::uint8_t>(Slot(b.x, b.z))};
                }
            }
        }
        // Passing false stops the spread after one ring; passing true would send neighbouring
        // cells back and forth into each other without end.
        if (recursion) other->RefreshConnections(false);
    }
}

void GridNode::ProbeGround()
{
    Brasswick::Engine::PhysicsWorld* world = Physics::World();
    if (!world) return;
    Brasswick::Engine::RaycastHit hit;
    // The ray starts 50 above the cell and is 200 long, so it finds ground down to 150 below the
    // centre. Normal and slope are written only on a hit.
    const Brasswick::Engine::Ray down{Position() + glm::vec3(0.0f, 50.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)};
    if (world->Raycast(down, hit, 200.0f, Engine3DLayer::GetLayerMask(ENVIRONMENT::Ground))) {
        normal = hit.normal;
        slope = EulerFromUpTo(hit.normal);
    }
}

GridNode* GridNode::GetRawNode(const IGridNodeDirection& direction) const
{
    if (!grid || ConfigOf(grid).GetGridResolution() < 1) return nullptr;
    const glm::ivec3 offset = direction.GetOffset();
    return grid->GetNode(x + offset.x, y + offset.y, z + offset.z);
}

GridNode* GridNode::GetNode(const IGridNodeDirection& direction) const
{
    const glm::ivec3 offset = direction.GetOffset();
    // The slot must hold this very direction, not just one with the same offset; otherwise the
    // full table is searched.
    if (std::abs(offset.x) <= 1 && std::abs(offset.z) <= 1 && directionBySlot[Slot(offset.x, offset.z)] == &direction) {
        return linkBySlot[Slot(offset.x, offset.z)];
    }
    for (const auto& [linked, node] : connectedNodesByDirection) {
        if (linked == &direction) return node;
    }
    return nullptr;
}

const IGridNodeDirection* GridNode::GetDirection(const GridNode* node) const
{
    if (!node) return nullptr;
    const int dx = node->x - x;
    const int dz = node->z - z;
    if (node->grid == grid && node->y == y && std::abs(dx) <= 1 && std::abs(dz) <= 1) {
        // Every link to such a cell comes from a direction of exactly that offset, and the
        // slot holds the first of them in table order: a miss means no link.
        return linkBySlot[Slot(dx, dz)] == node ? directionBySlot[Slot(dx, dz)] : nullptr;
    }
    for (const auto& [direction, linked] : connectedNodesByDirection) {
        if (linked == node) return direction;
    }
    return nullptr;
}

// Names the two side cells from the target's point of view, hence the opposite directions. For a
// topLeft step from (5, 5) to (4, 6), the target's bottom is (4, 5) and its right is (5, 6), the
// two cells the diagonal passes between. When it returns false, first and second are left
// untouched.
bool GridNode::DiagonalSides(const IGridNodeDirection* direction, const IGridNodeDirection*& first,
                             const IGridNodeDirection*& second)
{
    // Each class has one instance, so identity settles it; another instance of a class falls
    // back on its class.
    auto sides = [&](const IGridNodeDirection* a, const IGridNodeDirection* b) {
        first = a;
        second = b;
        return true;
    };
    if (direction == &GridConfigSquare::top || direction == &GridConfigSquare::right ||
        direction == &GridConfigSquare::bottom || direction == &GridConfigSquare::left) {
        return false;
    } else if (direction == &GridConfigSquare::topLeft) {
        return sides(&GridConfigSquare::bottom, &GridConfigSquare::right);
    } else if (direction == &GridConfigSquare::topRight) {
        return sides(&GridConfigSquare::bottom, &GridConfigSquare::left);
    } else if (direction == &GridConfigSquare::bottomLeft) {
        return sides(&GridConfigSquare::top, &GridConfigSquare::right);
    } else if (direction == &GridConfigSquare::bottomRight) {
        return sides(&GridConfigSquare::top, &GridConfigSquare::left);
    } else if (dynamic_cast<const GridDirectionTopLeft*>(direction)) {
        // The cast also accepts classes derived from the diagonal one, and gives null for
        // unrelated directions, which fall through to false.
        return sides(&GridConfigSquare::bottom, &GridConfigSquare::right);
    } else if (dynamic_cast<const GridDirectionTopRight*>(direction)) {
        return sides(&GridConfigSquare::bottom, &GridConfigSquare::left);
    } else if (dynamic_cast<const GridDirectionBottomLeft*>(direction)) {
        return sides(&GridConfigSquare::top, &GridConfigSquare::right);
    } else if (dynamic_cast<const GridDirectionBottomRight*>(direction)) {
        return sides(&GridConfigSquare::top, &GridConfigSquare::left);
    }
    return false;
}

// The slow path of CanCutCorner, for targets beyond the nine slots, at another height or in
// another grid, and for slots the tables do not settle. A null or unlinked target is refused here,
// since GetDirection finds nothing for it.
bool GridNode::CanCutCornerByDirection(const GridNode* target) const
{
    const IGridNodeDirection* direction = GetDirection(target);
    if (!direction) return false;
    // The cells beside a diagonal step, as the target sees them.
    const IGridNodeDirection* first = nullptr;
    const IGridNodeDirection* second = nullptr;
    if (!DiagonalSides(direction, first, second)) return true;
    // The square directions' slots, read without asking for their offsets.
    auto linked = [target](const IGridNodeDirection* side) -> const GridNode* {
        const int slot = side == &GridConfigSquare::top      ? Slot(0, 1)
                         : side == &GridConfigSquare::bottom ? Slot(0, -1)
                         : side == &GridConfigSquare::left   ? Slot(-1, 0)
                                                             : Slot(1, 0);
        // When another direction holds the slot, or the side direction has a different offset,
        // GetNode still finds the link by identity.
        return target->directionBySlot[slot] == side ? target->linkBySlot[slot] : target->GetNode(*side);
    };
    const GridNode* a = linked(first);
    const GridNode* b = linked(second);
    // The side cells come from the target's links, so a wall between the target and a side cell
    // forbids the diagonal just as an unwalkable side cell does.
    return a && b && a->Walkable() && b->Walkable();
}

std::array<glm::vec3, 5> GridNode::GetRelativeVertices() const
{
    const glm::vec3 size = bounds.Size();
    const float f = ConfigOf(grid).GetInnerPointFactor();
    // The factor pulls the corners inwards: a cell 1 wide with a factor of 0.2 gives 0.3. A factor
    // above half the size would make the value negative and swap the corners.
    const float a = size.x * 0.5f - f;
    const float b = size.z * 0.5f - f;
    return {glm::vec3(0.0f), glm::vec3(a, 0.0f, b), glm::vec3(a, 0.0f, -b), glm::vec3(-a, 0.0f, b),
            glm::vec3(-a, 0.0f, -b)};
}

std::array<glm::vec3, 5> GridNode::GetInnerPoints() const
{
    const glm::vec3 center = Position();
    const float f = ConfigOf(grid).GetInnerPointFactor();
    // These are world positions, and the corners run in a different order from
    // GetRelativeVertices: entry 2 is (-f, +f) here but (a, -b) there, so the two arrays cannot be
    // paired by index.
    return {center, center + glm::vec3(f, 0.0f, f), center + glm::vec3(-f, 0.0f, f), center + glm::vec3(-f, 0.0f, -f),
            center + glm::vec3(f, 0.0f, -f)};
}

void GridNode::SetWalkable(bool value, bool scan)
{
    if (!grid) return;
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    if (pathfinder) {
        for (const Brasswick::Engine::GridGraphNode* covered : graphNodes) {
            // The box has no extent and sits on the node's own position, which aims the update at
            // that node, while the mask below picks its graph.
            GraphUpdateWalkable update(Brasswick::Engine::GraphBounds{covered->Position(), glm::vec3(0.0f)}, value);
            update.graphMask = MaskOf(*covered);
            pathfinder->UpdateGraphs(update);
        }
    }
    // The re-check is requested after the forced update. When a cell is being closed none is
    // requested, even with scan set, so the scene is not asked to decide again.
    if (value && scan) Scan();
}

void GridNode::Scan()
{
    if (!grid) return;
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    if (!pathfinder) return;
    for (const Brasswick::Engine::GridGraphNode* covered : graphNodes) {
        GraphUpdateScan update(Brasswick::Engine::GraphBounds{covered->Position(), glm::vec3(0.0f)});
        update.graphMask = MaskOf(*covered);
        pathfinder->UpdateGraphs(update);
    }
}

std::string GridNode::ToString() const
{
    using Brasswick::Utils::NumberText;
    // A cell without a grid, or in a grid without a graph, prints nothing after "grid:".
    const Brasswick::Engine::GridGraph* graph = grid ? grid->Graph() : nullptr;
    std::string text = "GridNode x:";
    text += NumberText::Of(x);
    text += " y:";
    text += NumberText::Of(y);
    text += " z:";
    text += NumberText::Of(z);
    text += " position:";
    text += VectorText(Position());
    text += " slope : ";
    text += VectorText(slope);
    text += " grid:";
    if (graph) text += graph->Name();
    text += " walkable:";
    text += Walkable() ? "True" : "False";
    return text;
}

} // namespace Cindral::Dungeon::Grids
