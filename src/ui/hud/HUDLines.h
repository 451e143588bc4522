#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Grids {
class GridBorderLine3;
}

namespace Cindral::Dungeon::UI {

// The outlines of the movement area on the battlefield: each id draws its side pieces as short
// lines in a container of its own ("LineContainer B") under the 3D view's dynamic objects.
// Hiding an id empties and deactivates its container.
class HUDLines : public HUDElement {
public:
    // The outline of the unit's base movement area and that of its whole movement area.
    static constexpr const char* BASE_MOVE_LINE = "B";
    static constexpr const char* BASE_MOVE_ALL_LINE = "A";

    static inline std::unordered_map<std::string, Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> lineContainers;

    // Makes the containers "B" and "A", hidden.
    void Initialize() override;
    // Draws the pieces into the id's container (made when the id has none), shifted by
    // `offset`, in one colour, `width` in screen points, with the named material.
    void ShowLine(const std::string& id, const std::vector<Grids::GridBorderLine3>& pieces, Brasswick::Engine::Color color,
                  float width, const std::string& material, glm::vec3 offset);
    // Empties and deactivates the id's container; nothing for an unknown id.
    void HideLine(const std::string& id);
    void Hide() override;
    // The id's container, or null.
    static Brasswick::Engine::GameObject* GetLineContainer(const std::string& id);

protected:
    void OnDestroy() override;

private:
    Brasswick::Engine::GameObject* CreateLineContainer(const std::string& id);
};

} // namespace Cindral::Dungeon::UI
