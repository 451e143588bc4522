#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

// Stands in for the model of a unit or object whose template draws nothing: a plain marker of
// its side's colour under its pivot, from the template "Markers/<side>", made when the entity is
// first shown and made again when its side changes (a spawned unit joins its side after that).
// Added by the template's instantiation, which warns once per template.
class NodeModelMarker : public Brasswick::Engine::Component {
public:
    static constexpr std::string_view kFolder = "Markers/";

    // True when nothing under the object (inactive parts too) draws a mesh.
    static bool DrawsNothing(const Brasswick::Engine::GameObject& object);
    // The marker template for the entity on `object`: its side's, or the neutral one.
    static std::string MarkerTemplate(const Brasswick::Engine::GameObject& object);

    // The object the marker was put under; null until shown, or when it could not be made.
    Brasswick::Engine::GameObject* Marker() const { return marker.Get(); }

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    // A handle: the marker goes with its pivot, which may be destroyed before this component.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> marker;
    std::string shown;
};

} // namespace Cindral::Dungeon::Entities
