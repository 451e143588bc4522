#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Scrollbar;
}
namespace Cindral::Dungeon::UI {
class UICanticleCard;
}

namespace Cindral::Hub {

class Canticle;

// The canticle page of the research screen: its list of canticle items and one card that
// previews the canticle last hovered. Scene fields: "canticleCardPrefab" (template path of a
// UICanticleCard), child paths "canticleCardContainerGo", "containerCanticleItemGo" and
// "scrollbar" (the list's scroll bar, handed to the items' gamepad adapters).
class UIStarholdShopCanticles : public Brasswick::Engine::Component {
public:
    std::string canticleCardPrefab;
    Brasswick::Engine::ObjectRef<Dungeon::UI::UICanticleCard> canticleCardPreview;
    std::string canticleCardContainerGo;
    std::string containerCanticleItemGo;
    std::string scrollbar;

    // Readies every active item and rebuilds the card on the first item's canticle.
    void Refresh();
    void Preview(std::shared_ptr<Canticle> canticle);
    void UnPreview();

    Brasswick::Engine::GameObject* CanticleCardContainerGo() const;
    Brasswick::Engine::GameObject* ContainerCanticleItemGo() const;
    Brasswick::Engine::Scrollbar* Scrollbar() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
