#pragma once

#include "hub/UIStarholdScreen.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::UI {
class UIPanel;
}

namespace Cindral::Hub {

class Blueprint;
class UIBlueprint;
class UIStarholdShopBlueprintPopup;
class UIStarholdShopCanticles;
class UIStarholdShopShipPopup;
class UIStarholdShopShipSkillButton;
class UIStarholdShopTab;
class UIStarholdShopTroopPopup;
class UIStarholdTechTreeTroop;

// The hub's research screen, paired with the ship's shop sector (`StarholdSectorShop`): five tabs
// of weapon and support blueprints, troop tiers, ship skills and canticles, lit when unlocked and
// greyed when not. Hovering a blueprint tile tries its item on the sector's hologram commander.
// Scene fields (child paths below the screen, each may be empty): the pages "weaponTech",
// "supportTech", "troopsTech", "shipTech", "canticles"; their headers "tabWeapon", "tabSupport",
// "tabTroops", "tabShip", "tabCanticles" (UIStarholdShopTab); "FirstSelectable" (pad focus on
// opening); "canticlesTree" (UIStarholdShopCanticles); "window" (the screen's UIPanel); the bonus
// entries "zephelScourgeItem" and "surgeAxeOthrinDlcBonusItem" (the second only in a campaign with
// the expansion); the purchase pop-ups "blueprintPopup", "shipPopup" and "troopPopup", which a
// locked tile's click, a ship-skill button's press and a troop node's click open, a purchase of
// an upgrade or a tier refreshing the screen.
class UIStarholdWindowShop : public UIStarholdScreen {
public:
    enum class TAB { WEAPON = 0, SUPPORT = 1, TROOPS = 2, SHIP = 3, CANTICLES = 4 };

    std::string weaponTech;
    std::string supportTech;
    std::string troopsTech;
    std::string shipTech;
    std::string canticles;
    std::string tabWeapon;
    std::string tabSupport;
    std::string tabTroops;
    std::string tabShip;
    std::string tabCanticles;
    std::string FirstSelectable;
    std::string canticlesTree;
    std::string window;
    std::string zephelScourgeItem;
    std::string surgeAxeOthrinDlcBonusItem;
    std::string blueprintPopup;
    std::string shipPopup;
    std::string troopPopup;

    IStarholdSector* GetSector() override;
    // Binds every tile (hover tries the item on, leaving puts the hologram back), hides what this
    // campaign does not offer and shows the bonus entries it does.
    void Init() override;
    void Select() override;
    void Leave() override;

    void OpenWeapon() { Open(TAB::WEAPON); }
    void OpenSupport() { Open(TAB::SUPPORT); }
    void OpenTroops() { Open(TAB::TROOPS); }
    void OpenShip() { Open(TAB::SHIP); }
    void OpenCanticles() { Open(TAB::CANTICLES); }
    // Every tile, troop node and ship-skill button shows the save as it is now.
    void RefreshAll();

    void PreviewBlueprint(std::shared_ptr<Blueprint> blueprint);
    void UnPreviewBlueprint();

    Brasswick::Engine::GameObject* Page(TAB tab) const;
    UIStarholdShopTab* Header(TAB tab) const;
    UIStarholdShopCanticles* CanticlesTree() const;
    Dungeon::UI::UIPanel* Window() const;
    UIStarholdShopBlueprintPopup* BlueprintPopup() const;
    UIStarholdShopShipPopup* ShipPopup() const;
    UIStarholdShopTroopPopup* TroopPopup() const;

    // What the tab headers are bound to in the scene.
    static void RegisterSceneCalls();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void Open(TAB tab);
    void AskBlueprint(UIBlueprint* tile);
    void AskShipSkill(UIStarholdShopShipSkillButton* button);
    void AskTroop(UIStarholdTechTreeTroop* node);
    void WirePopups();
    void CloseAll();
};

} // namespace Cindral::Hub
