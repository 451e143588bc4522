#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

// A page of research tiles: on set-up it hides (keeping their places) the tiles whose blueprint
// this campaign does not offer, and the branches that belong to the expansion when the campaign
// was started without it. Scene field: "dlcSchismarTech" (child paths of the expansion's branches).
class UIStarholdShopTechTree : public Brasswick::Engine::Component {
public:
    std::vector<std::string> dlcSchismarTech;

    void Initialize();

    // Every graphic under the object on or off: off, it is neither drawn nor hit, and keeps
    // its place in the layout.
    static void SetGraphics(Brasswick::Engine::GameObject& object, bool on);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
