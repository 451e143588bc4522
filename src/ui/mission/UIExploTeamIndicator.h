#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
class NodeDungeonPointer;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::UI {

class UIPanel;

// The squad indicator of the exploration screen: an arrow at the edge of a circle around the
// screen's centre that points towards the squad (the mean of its markers still standing; closed
// with none, or when the squad is within `distanceFromCenter` of the centre), and one marker per
// objective event of the mission, closed once its event has ended. A registered mission screen,
// found through UIManager::GetUI.
// Scene fields: "arrowPrefab" (template of an objective marker, a UIPanel), "indicator" (path of
// the squad arrow's UIPanel), "centerOnScreen" (viewport point, [0.5, 0.5] unless set),
// "distanceFromCenter" (world units on the ground, 1 unless set).
class UIExploTeamIndicator : public Brasswick::Engine::Component, public IUIElement {
public:
    struct EventMap {
        Entities::INodeDungeonEvent* node = nullptr;
        // The node's object, to see whether it still stands.
        Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> nodeObject;
        std::shared_ptr<Exploration::DungeonEvent> dungeonEvent;
        Brasswick::Engine::ObjectRef<UIPanel> indicator;
    };

    void Initialize() override {}
    void Hide() override {}
    // One marker per event of the mission's primary objective, under the squad arrow; an event
    // without a node on the map is named in a warning and skipped.
    void InjectEvents();
    // Places the arrow towards the world position, or closes it (see the class comment); with
    // `alwaysOnScreen` a position within the circle shows the arrow over it instead.
    void Indicate(UIPanel* arrow, glm::vec3 position, bool alwaysOnScreen);

    UIPanel* Indicator() const;
    const std::vector<EventMap>& EventsIndicator() const { return eventsIndicator; }
    int Injections() const { return injections; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Update() override;

private:
    void IndicateSquad();
    // The marker if it still stands. The map keeps plain pointers: each is followed by a handle
    // from the first frame it is seen, so one destroyed since reads as gone.
    Exploration::NodeDungeonPointer* Standing(Exploration::NodeDungeonPointer* marker);

    std::string arrowPrefab;
    std::string indicator;
    glm::vec2 centerOnScreen{0.5f, 0.5f};
    float distanceFromCenter = 1.0f;
    std::vector<EventMap> eventsIndicator;
    std::map<const Exploration::NodeDungeonPointer*, Brasswick::Engine::ObjectRef<Exploration::NodeDungeonPointer>> seen;
    int injections = 0;
};

} // namespace Cindral::Dungeon::UI
