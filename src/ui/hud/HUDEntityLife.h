#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UI {

// A unit's life bar: health gauge and number, the physical and energy armour icons with their
// numbers over one of four ribbons, and the regeneration look of a knocked-out unit. Screens
// place it too (turn order, portraits) and drive it the same way.
// Content fields (child paths below the bar): "containerLife", "imgRibbonLife",
// "imgRibbonArmorPhysical", "imgRibbonArmorEnergy", "imgRibbonArmorFull", "imgHealthGauge",
// "txtHealth", "imgArmorPhysical", "imgArmorEnergy", "txtArmorPhysic", "txtArmorEnergy",
// "containerRegenerate", "imgRegenerateFill", "txtRegenerate"; and "disableTween" (bool). A
// path that names nothing fails the load; a field left unset is warned about once and that
// part is skipped.
class HUDEntityLife : public HUDElement {
public:
    static constexpr float GAUGE_SECONDS = 0.3f;
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr float REGENERATE_FLOOR = 0.1f;

    bool isRevealed = false;
    int currentArmorPhysical = 0;
    int currentArmorEnergy = 0;
    // Gauges and scale change at once instead of being tweened.
    bool disableTween = false;
    // The scale the bar settles at: a bar hung under a portrait narrower than itself is drawn
    // at the portrait's width.
    float restScale = 1.0f;

    // Hides the bar; numbers shown from then on.
    void Initialize() override;
    void Show();
    void Hide() override;

    void Reveal();
    void Unreveal();
    void SetStateRegenerate();
    // The recovery gauge at current / total, never below 0.1 of it (nor with a total of 0).
    void SetPercentRegenerate(float current, float total);
    // Leaves the regeneration look for the revealed or unrevealed one, with a pop of the bar.
    void SetStateNormal();
    // Health, then physical and energy armour read from the unit's life; a unit without life
    // leaves the bar as it is.
    void Refresh(Entities::INodeDestroyable* unit, bool maxHp);
    // Nothing while unrevealed. "7/12" with maxHp, else "7"; the gauge at value / max (0 with
    // a max of 0).
    void SetHealth(int value, int max, bool maxHp);
    // Always stored; written and laid out only while revealed.
    void SetArmorPhysical(int value);
    void SetArmorEnergetic(int value);
    // Ribbon, armour icons and the health number placed for the stored armour values.
    void RefreshUI();

    Brasswick::Engine::Image* HealthGauge() const { return imgHealthGauge.Get(); }
    Brasswick::Engine::Image* RegenerateFill() const { return imgRegenerateFill.Get(); }
    Brasswick::Engine::Label* HealthText() const { return txtHealth.Get(); }
    Brasswick::Engine::Label* ArmorPhysicalText() const { return txtArmorPhysic.Get(); }
    Brasswick::Engine::Label* ArmorEnergyText() const { return txtArmorEnergy.Get(); }
    Brasswick::Engine::Label* RegenerateText() const { return txtRegenerate.Get(); }
    Brasswick::Engine::Image* RibbonLife() const { return imgRibbonLife.Get(); }
    Brasswick::Engine::Image* RibbonArmorPhysical() const { return imgRibbonArmorPhysical.Get(); }
    Brasswick::Engine::Image* RibbonArmorEnergy() const { return imgRibbonArmorEnergy.Get(); }
    Brasswick::Engine::Image* RibbonArmorFull() const { return imgRibbonArmorFull.Get(); }
    Brasswick::Engine::Image* ArmorPhysicalIcon() const { return imgArmorPhysical.Get(); }
    Brasswick::Engine::Image* ArmorEnergyIcon() const { return imgArmorEnergy.Get(); }
    Brasswick::Engine::GameObject* ContainerLife() const { return containerLife.Get(); }
    Brasswick::Engine::GameObject* ContainerRegenerate() const { return containerRegenerate.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    struct Paths {
        std::string containerLife, imgRibbonLife, imgRibbonArmorPhysical, imgRibbonArmorEnergy, imgRibbonArmorFull,
            imgHealthGauge, txtHealth, imgArmorPhysical, imgArmorEnergy, txtArmorPhysic, txtArmorEnergy,
            containerRegenerate, imgRegenerateFill, txtRegenerate;
    };

    void Find();
    void ShowNumbers(bool value);
    void SetFill(Brasswick::Engine::Image* image, float fill);

    Paths paths;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerLife;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgRibbonLife;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgRibbonArmorPhysical;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgRibbonArmorEnergy;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgRibbonArmorFull;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgHealthGauge;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtHealth;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgArmorPhysical;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgArmorEnergy;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtArmorPhysic;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtArmorEnergy;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerRegenerate;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgRegenerateFill;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtRegenerate;
};

} // namespace Cindral::Dungeon::UI
