#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Cindral::Scene {

// What the timeline's activating and deactivating objects share: each time its object is
// enabled it switches every object of "objects" (paths) on or off; nothing without the list.
class TimelineObjectsSwitch : public Brasswick::Engine::Component {
public:
    std::vector<std::string> objects;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    explicit TimelineObjectsSwitch(bool value) : value(value) {}
    void OnEnable() override;

private:
    bool value;
};

} // namespace Cindral::Scene
