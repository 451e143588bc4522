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
class LineRenderer;
class Material;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::UI {

// Named polylines of the battle HUD: the walking paths and aim lines the aiming tasks show,
// one line per id, made on first use under the 3D view's dynamic objects and reused; hidden by
// deactivating it. A line keeps the material it was made with. One line at a time may follow a
// walking unit: the points it has passed fall off its start and it goes once the unit is at its
// end. The registries outlive a battle and hold weak handles.
class HUDLine : public HUDElement {
public:
    using LineRef = Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer>;
    static inline std::unordered_map<std::string, LineRef> lines;
    // The material each line was made with (none: the line renderer's default), by its id.
    static inline std::unordered_map<std::string, std::shared_ptr<Brasswick::Engine::Material>> lineMaterials;

    // Shows the id's line through the points at `offset`, `width` in screen points, one colour
    // per segment (the last one stands for any segment the list is short of); the material (a
    // material name) is used only when the line is made. Under `parent`, else under the dynamic
    // objects.
    void ShowLine(const std::string& id, const std::vector<glm::vec3>& points, const std::vector<Brasswick::Engine::Color>& colors,
                  float width, const std::string& material, glm::vec3 offset, Brasswick::Engine::GameObject* parent = nullptr);
    // One colour for every segment: n - 1 segment colours for n points.
    void ShowLine(const std::string& id, const std::vector<glm::vec3>& points, Brasswick::Engine::Color color, float width,
                  const std::string& material, glm::vec3 offset, Brasswick::Engine::GameObject* parent = nullptr);
    // The id's line follows the unit from now on (the one followed before is let go).
    void TrackLine(const std::string& id, Entities::INode* node);
    // Hides the id's line and stops following, whichever line is followed; nothing for an
    // unknown id.
    void HideLine(const std::string& id);
    void Hide() override;
    // The id's line, or null.
    static Brasswick::Engine::LineRenderer* GetLine(const std::string& id);
    // The segment colours the id's line was last shown with (empty for an unknown id).
    static const std::vector<Brasswick::Engine::Color>& GetSegmentColors(const std::string& id);
    // Per-point colours that draw the segment colours: point i takes segment i's colour.
    static std::vector<Brasswick::Engine::Color> PointColors(const std::vector<Brasswick::Engine::Color>& segments,
                                                            std::size_t points, Brasswick::Engine::Color fallback);

    // A width in screen points as the world width the lines are drawn with.
    static float WorldWidth(float width);
    // A new inactive line object named "Line" under `parent` (the dynamic objects when null),
    // with the named material when one is given.
    static Brasswick::Engine::LineRenderer* MakeLine(Brasswick::Engine::GameObject* parent, const std::string& material);

protected:
    void Update() override;
    // The registries are emptied; the lines stay for their scene to destroy.
    void OnDestroy() override;

private:
    static inline std::unordered_map<std::string, std::vector<Brasswick::Engine::Color>> segmentColors;

    LineRef trackedVectorLine;
    // The followed unit, trusted only while its object lives.
    Entities::INode* trackedNode = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> trackedObject;
};

} // namespace Cindral::Dungeon::UI
