#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
class PointerEventData;
}

namespace Cindral::Hub {

class Blueprint;
class UIBlueprint;

// One category of the customisation storage: a heading (title, icon, background) over the
// container of its tiles.
// Fields (child paths): "UIContainer" (the tiles' container; the category itself when unset),
// "textSectionName" (title label), "imageSection" (icon), "imageBG" (background); each of the
// last three may be empty.
class UIStarholdCustomizationStorageCategory : public Brasswick::Engine::Component {
public:
    std::string UIContainer;
    std::string textSectionName;
    std::string imageSection;
    std::string imageBG;

    // Sets the heading, then one tile per blueprint, in order, from the UI library's blueprint
    // template: always enabled, given the scroll bar (a scene path) and the tooltip place (a
    // holder, null: the tile itself), its drag start going to `onBeginDrag`.
    void Initialize(const std::string& title, const Brasswick::Engine::Color& color, const std::string& background,
                    const std::string& icon, const std::vector<std::shared_ptr<Blueprint>>& blueprints,
                    const std::string& scrollbar, Brasswick::Engine::GameObject* equipmentInfoContainer, bool autoPositioning,
                    Brasswick::Delegates::Delegate<UIBlueprint*, Brasswick::Engine::PointerEventData&> onBeginDrag);

    // The object whose children are this category's tiles.
    Brasswick::Engine::GameObject* Container() const;
    // How many tiles the category holds.
    std::size_t TileCount() const;
    // The tiles, in order.
    std::vector<UIBlueprint*> Tiles() const;

    Brasswick::Engine::Label* TextSectionName() const;
    Brasswick::Engine::Image* ImageSection() const;
    Brasswick::Engine::Image* ImageBG() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
