#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {

// On a screen-space HUD template: the world HUD elements made inside it when the template is
// anchored. Content field "huds": element template paths; an empty entry is skipped.
class HUDContainer : public Brasswick::Engine::Component {
public:
    std::vector<std::string> huds;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Makes each element under the container at local position zero. On a touch device the
    // floating text element is its console form. The copies are not kept.
    void Init();
};

} // namespace Cindral::Dungeon::UI
