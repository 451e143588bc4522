#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <memory>

#include <string>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Mesh;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Grids {
class GridBorderLine3;
}

namespace Cindral::Dungeon::UI {

class HUDLinesTest;

// The outlines of the movement area on the battlefield: each id draws its side pieces as short
// lines in a container of its own ("LineContainer B") under the 3D view's dynamic objects; the
// frame after, the container's HUDLinesTest merges them into one mesh and drops the pieces.
// Hiding an id empties its container, drops the merged mesh and deactivates it. The registry
// outlives a battle and holds weak handles.
class HUDLines : public HUDElement {
public:
    // The outline of the unit's base movement area and that of its whole movement area.
    static constexpr const char* BASE_MOVE_LINE = "B";
    static constexpr const char* BASE_MOVE_ALL_LINE = "A";

    static inline std::unordered_map<std::string, Brasswick::Engine::ObjectRef<HUDLinesTest>> lineContainers;

    // Makes the containers "B" and "A", hidden.
    void Initialize() override;
    // Draws the pieces into the id's container (made when the id has none), shifted by
    // `offset`, in one colour, `width` in screen points, with the named material.
    void ShowLine(const std::string& id, const std::vector<Grids::GridBorderLine3>& pieces, Brasswick::Engine::Color color,
                  float width, const std::string& material, glm::vec3 offset);
    // Empties the id's container, drops its merged mesh and deactivates it; nothing for an
    // unknown id.
    void HideLine(const std::string& id);
    void Hide() override;
    // The id's container object, or null.
    static Brasswick::Engine::GameObject* GetLineContainer(const std::string& id);
    // The merging part of the id's container, or null.
    static HUDLinesTest* GetLineMerger(const std::string& id);
    // A flat strip along the points, `width` world units wide, one colour per segment: what a
    // piece is drawn with in 3D, and what the container merges.
    static std::shared_ptr<Brasswick::Engine::Mesh> Strip(const std::vector<glm::vec3>& points, float width,
                                                          const std::vector<Brasswick::Engine::Color>& segmentColors);

protected:
    void OnDestroy() override;

private:
    HUDLinesTest* CreateLineContainer(const std::string& id);
};

} // namespace Cindral::Dungeon::UI
