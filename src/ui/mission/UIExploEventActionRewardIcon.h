#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// The small reward icon a text choice lists beside its text.
// Scene fields: "icon" (path below the object of an image; empty: the object's own image).
class UIExploEventActionRewardIcon : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::Image* Icon() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string icon;
};

} // namespace Cindral::Dungeon::UI
