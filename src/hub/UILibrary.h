#pragma once

#include "framework/GameSystems/AssetLibrary.h"
#include "hub/SkillTree.h"
#include "scene/ColorPair.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::UI {
class UIFullButtonConfig;
}

namespace Cindral::Hub {

// The interface's shared references, for the hub, the mission and the battle screens: the
// device forms of a few templates, the skill button looks, the colour pairs of the skill kinds
// and disciplines, and the blueprint sprites. Every slot is content; an unset template is
// reported, naming its field, when something tries to instantiate it.
class UILibrary : public Brasswick::GameSystems::AssetLibrary<UILibrary> {
public:
    UILibrary();
    ~UILibrary() override;

    std::shared_ptr<Dungeon::UI::UIFullButtonConfig> skillActive;
    std::shared_ptr<Dungeon::UI::UIFullButtonConfig> skillPassive;

    Scene::ColorPair Attack;
    Scene::ColorPair Support;
    Scene::ColorPair Troop;
    Scene::ColorPair Farwender;
    Scene::ColorPair Bastimer;
    Scene::ColorPair Orvandel;
    Scene::ColorPair Quillmond;
    Scene::ColorPair Tallowain;
    Scene::ColorPair Ardelion;
    Scene::ColorPair Kyrathi;

    // Template paths.
    std::string prefabHudEntityLife;
    std::string prefabHudEntityLifeConsole;
    std::string prEquipment;
    std::string prEquipmentInfos;
    std::string prEquipmentInfosConsole;
    std::string prBlueprint;
    std::string prBtnSkill;
    std::string prBtnSkillLog;
    std::string prBtnSkillLogConsole;
    std::string prBtnSkillInfoDescription;
    std::string prBtnSkillInfoDescriptionConsole;
    std::string prBtnSkillInfoDescriptionConsoleBattle;
    std::string prBtnSkillInfoDescriptionConsoleSkillTree;
    std::string prCostHandler;

    // Sprite names.
    std::string sprBlueprintNormal;
    std::string sprBlueprintHighlight;
    std::string sprBlueprintPressed;
    std::string sprBlueprintNormalCP;
    std::string sprBlueprintHighlightCP;
    std::string sprBlueprintPressedCP;
    std::string sprCanticleUnknow;
    std::string sprKyrathiRewardIcon;
    std::string sprKyrathiDrudgeRewardIcon;

    // The console form while the active device is a gamepad or touch, else the normal one.
    const std::string& PrefabHudEntityLife() const;
    const std::string& PrEquipmentInfos() const;
    const std::string& PrBtnSkillLog() const;

    // The skill tooltip form: in battle the battle console form; for the skill-info template
    // itself (same object name, the file name of its path) the skill-tree console form with the
    // override and the console form without; any other template as given.
    const std::string& GetPrBtnSkillInfo(const std::string& templatePath, bool overrideMobileSkillTree,
                                         bool inBattle) const;

    // The pair of the first kind the skill's type lists: the disciplines first, then TROOP,
    // then either attack; any other skill (none too) gets Support.
    const Scene::ColorPair& GetColorPair(const Dungeon::Data::ISkill* skill) const;
    // The pair of that discipline; none for a value outside the seven.
    const Scene::ColorPair* GetColorPair(SkillTree::TYPE discipline) const;

    // Instantiates one of this library's template slots (pass the slot, or what a getter above
    // gave) under `parent`. An unset slot is an error naming its field, and gives none.
    Brasswick::Engine::GameObject* Instantiate(const std::string& templateSlot,
                                               Brasswick::Engine::GameObject* parent) const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
