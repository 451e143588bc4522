#pragma once

#include "platform/scene/Component.h"

#include <cstddef>
#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

// One category of the customisation storage: a heading over the container of its tiles.
// Field: "UIContainer" (child path of the tiles' container; the category itself when unset).
class UIStarholdCustomizationStorageCategory : public Brasswick::Engine::Component {
public:
    std::string UIContainer;

    // The object whose children are this category's tiles.
    Brasswick::Engine::GameObject* Container() const;
    // How many tiles the category holds.
    std::size_t TileCount() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
