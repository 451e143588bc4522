#include "framework/DelaunayDungeon/Cell.h"

#include "framework/DelaunayDungeon/DelaunayGeneration.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Brasswick::DelaunayDungeon {

namespace {

glm::vec2 Normalized(glm::vec2 v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

} // namespace

Cell::Cell(DelaunayGeneration* generation, glm::vec2 position, std::int32_t sizeX, std::int32_t sizeY)
    : delaunayGeneration(generation), sizeX(sizeX), sizeY(sizeY)
{
    UpdatePosition(position.x, position.y, static_cast<float>(sizeX), static_cast<float>(sizeY));
}

void Cell::UpdatePosition(float x, float y, float boxSizeX, float boxSizeY)
{
    position = {x, y};
    bounds.center = {x, y, 0.0f};
    bounds.extents = glm::vec3(boxSizeX, boxSizeY, 1.0f) * 0.5f;
}

bool Cell::Move(bool straightLine)
{
    if (isStopped) return false;
    const auto overlapsAnother = [this](auto&& onOverlap) {
        bool any = false;
        for (const auto& other : delaunayGeneration->GetAllCells()) {
            if (other.get() == this || !Contains(other->bounds)) continue;
            any = true;
            onOverlap(*other);
        }
        return any;
    };
    glm::vec2 push(0.0f);
    overlapsAnother([&](Cell& other) {
        other.isStopped = false;
        glm::vec2 away = Normalized(position - other.position);
        if (away == glm::vec2(0.0f)) away = Normalized(position);
        // Only pushes that lead away from the origin side count.
        if (glm::dot(away, position) < 0.0f) return;
        if (straightLine) {
            push.y += away.y;
        } else {
            push += away;
        }
    });
    const glm::vec2 moved = position + Normalized(push);
    UpdatePosition(moved.x, moved.y, static_cast<float>(sizeX), static_cast<float>(sizeY));
    isStopped = !overlapsAnother([](Cell&) {});
    return true;
}

void Cell::RoundPosition()
{
    UpdatePosition(std::nearbyint(position.x), std::nearbyint(position.y), static_cast<float>(sizeX) - 0.1f,
                   static_cast<float>(sizeY) - 0.1f);
}

bool Cell::Contains(const Engine::Bounds& box) const
{
    // Closed intervals on every axis: boxes that touch overlap. Plain floats: this runs for
    // every pair of cells in every separation pass.
    const glm::vec3& a = bounds.center;
    const glm::vec3& b = box.center;
    const glm::vec3& ea = bounds.extents;
    const glm::vec3& eb = box.extents;
    return std::fabs(a.x - b.x) <= ea.x + eb.x && std::fabs(a.y - b.y) <= ea.y + eb.y &&
           std::fabs(a.z - b.z) <= ea.z + eb.z;
}

std::string Cell::ToString() const
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "Cell position:(%.1f, %.1f)", position.x, position.y);
    return text.data();
}

} // namespace Brasswick::DelaunayDungeon
