#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
}

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

// The card that shows a canticle, in battle and in the hub: icon, name, effect lines and,
// when the card has one, the fluff text. Its mask image gets a material of its own when the
// card is made, so an effect on one card does not reach the others.
// Scene fields: "canticleName", "canticleEffect", "canticleFluff" (paths of labels below the
// card; the fluff is optional), "imgIcon", "mask" (paths of images below the card).
class UICanticleCard : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    using OnClick = std::function<void(const std::shared_ptr<Hub::Canticle>&)>;

    UICanticleCard();
    ~UICanticleCard() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize(std::shared_ptr<Hub::Canticle> value);
    void Show();
    void Hide();
    const std::shared_ptr<Hub::Canticle>& GetCanticle() const { return canticle; }

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    // Set by the card's owner.
    OnClick onClick;

    Brasswick::Engine::Label* CanticleName() const;
    Brasswick::Engine::Label* CanticleEffect() const;
    Brasswick::Engine::Label* CanticleFluff() const;
    Brasswick::Engine::Image* ImgIcon() const;
    Brasswick::Engine::Image* Mask() const;

protected:
    void Awake() override;

private:
    std::string canticleName;
    std::string canticleEffect;
    std::string canticleFluff;
    std::string imgIcon;
    std::string mask;
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::UI
