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
class LineRenderer;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::UI {

// Named polylines of the battle HUD: the walking paths and aim lines the aiming tasks show,
// one line per id, made on first use under the 3D view's dynamic objects and reused; hidden by
// deactivating it. One line at a time may follow a walking unit: the points it has passed fall
// off its start and it goes once the unit is at its end. The registry outlives a battle and
// holds weak handles.
class HUDLine : public HUDElement {
public:
    static inline std::unordered_map<std::string, Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer>> lines;

    // Shows the id's line through the points at `offset`, one colour for every segment, `width`
    // in screen points; the material (a material name) is used only when the line is made.
    // Under `parent`, else under the dynamic objects.
    void ShowLine(const std::string& id, const std::vector<glm::vec3>& points, Brasswick::Engine::Color color, float width,
                  const std::string& material, glm::vec3 offset, Brasswick::Engine::GameObject* parent = nullptr);
    // The id's line follows the unit from now on (the one followed before is let go).
    void TrackLine(const std::string& id, Entities::INode* node);
    // Hides the id's line and, when it is the one followed, stops following; nothing for an
    // unknown id.
    void HideLine(const std::string& id);
    void Hide() override;
    // The id's line, or null.
    static Brasswick::Engine::LineRenderer* GetLine(const std::string& id);

    // A width in screen points as the world width the lines are drawn with.
    static float WorldWidth(float width);
    // A new inactive line object named "Line" under `parent` (the dynamic objects when null),
    // with the named material when one is given.
    static Brasswick::Engine::LineRenderer* MakeLine(Brasswick::Engine::GameObject* parent, const std::string& material);

protected:
    void Update() override;
    // The registry is emptied; the lines stay for their scene to destroy.
    void OnDestroy() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer> trackedLine;
    Entities::INode* trackedNode = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> trackedObject;
};

} // namespace Cindral::Dungeon::UI
