#include "framework/DelaunayDungeon/Cell.h"

#include "framework/DelaunayDungeon/DelaunayGeneration.h"


#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Brasswick::DelaunayDungeon {

namespace {

// Scales (x, y) to length 1; a vector shorter than 1e-5 becomes zero.
void Normalize(float& x, float& y)
{
    const float length = std::sqrt(x * x + y * y);
    if (length > 1e-5f) {
        x /= length;
        y /= length;
    } else {
        x = 0.0f;
        y = 0.0f;
    }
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
    // Plain floats: this runs for every pair of cells in every separation pass.
    const auto& all = delaunayGeneration->GetAllCells();
    const float x = position.x;
    const float y = position.y;
    float pushX = 0.0f;
    float pushY = 0.0f;
    for (const auto& entry : all) {
        Cell* other = entry.get();
        if (other == this || !Contains(other->bounds)) continue;
        other->isStopped = false;
        float awayX = x - other->position.x;
        float awayY = y - other->position.y;
        Normalize(awayX, awayY);
        if (awayX == 0.0f && awayY == 0.0f) {
            awayX = x;
            awayY = y;
            Normalize(awayX, awayY);
        }
        // Only pushes that lead away from the origin side count.
        if (awayX * x + awayY * y < 0.0f) continue;
        if (!straightLine) pushX += awayX;
        pushY += awayY;
    }
    Normalize(pushX, pushY);
    UpdatePosition(x + pushX, y + pushY, static_cast<float>(sizeX), static_cast<float>(sizeY));
    isStopped = true;
    for (const auto& entry : all) {
        if (entry.get() != this && Contains(entry->bounds)) {
            isStopped = false;
            break;
        }
    }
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
