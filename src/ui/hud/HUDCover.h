#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Grids {
class IGridNodeDirection;
}

namespace Cindral::Dungeon::UI {

// The cover icons around a cell of the board: one icon per side (top, left, bottom, right)
// that gives cover. Content fields (child paths, required): "imgTop", "imgLeft", "imgBottom",
// "imgRight".
class HUDCover : public HUDElement {
public:
    enum Side { TOP, LEFT, BOTTOM, RIGHT };

    // Placed at the position with only the icons of the given directions shown; a direction
    // that is not one of the four sides shows nothing.
    void Show(glm::vec3 position, const std::vector<const Grids::IGridNodeDirection*>& directions);
    void Hide() override;

    // The icon of the side, or null while the mark has not found it.
    Brasswick::Engine::GameObject* Icon(Side side) const { return icons[side].Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    // The parts named by the fields, found when first there (a copy's children come after it wakes).
    void Find();

private:
    std::array<std::string, 4> paths;
    std::array<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>, 4> icons;
};

} // namespace Cindral::Dungeon::UI
