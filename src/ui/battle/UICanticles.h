#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

class UICanticleCard;

// The canticle choice window: one card per canticle offered, left to right in list order,
// centred in the window.
// Content fields: "btnPrefab" (the card's template, holding a UICanticleCard),
// "canticleContainer" (child path of the object the cards are made in), "cardWidth" and
// "cardSpacing" (pixels). A path naming nothing fails the load.
class UICanticles : public Brasswick::Engine::Component, public IUIElement {
public:
    UICanticles();
    ~UICanticles() override;

    // The canticles to offer; set just before Show.
    std::vector<std::shared_ptr<Hub::Canticle>> canticles;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    // Remakes the cards for `canticles` (missing ones left out) and shows the window.
    void Show();
    void Hide() override;

    bool IsShown() const;
    std::vector<UICanticleCard*> Cards() const;

private:
    std::string btnPrefab;
    std::string canticleContainer;
    float cardWidth = 220.0f;
    float cardSpacing = 16.0f;
    std::vector<Brasswick::Engine::ObjectRef<UICanticleCard>> cards;
};

} // namespace Cindral::Dungeon::UI
