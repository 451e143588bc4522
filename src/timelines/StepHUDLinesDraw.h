#pragma once

#include "timelines/StepHUDWorldMark.h"
#include "grid/GridBorderLine3.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// Draws a set of outline pieces under an id, in a colour, width and material, shifted by an
// offset; done at once.
class StepHUDLinesDraw : public StepHUDWorldMark {
public:
    StepHUDLinesDraw(std::string id, std::vector<Grids::GridBorderLine3> lines, Brasswick::Engine::Color color,
                     float width, glm::vec3 offset, std::string material);

    const std::string& GetId() const { return id; }
    const std::vector<Grids::GridBorderLine3>& GetLines() const { return lines; }
    const Brasswick::Engine::Color& GetColor() const { return color; }
    float GetWidth() const { return width; }
    const glm::vec3& GetOffset() const { return offset; }
    const std::string& GetMaterial() const { return material; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::string id;
    std::vector<Grids::GridBorderLine3> lines;
    Brasswick::Engine::Color color;
    float width = 0.0f;
    glm::vec3 offset{0.0f};
    std::string material;
};

} // namespace Cindral::Dungeon::Timelines
