/*
 * Holds the interface's shared slots and answers which of them a screen should use. LoadFields
 * fills them by walking constant tables that pair a field name with a pointer to member, and
 * Instantiate walks the template table again to name an unset slot in its error. The getters
 * choose by input device, battle state, skill kind or discipline without copying, so the chosen
 * path can go straight to Instantiate. No choice is cached: a changed device shows at the next
 * call.
 */
#include "hub/UILibrary.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIFullButtonConfig.h"
#include "ui/input/ControllerManager.h"

#include <array>
#include <string_view>
#include <utility>

namespace Cindral::Hub {

namespace {

using Dungeon::Data::SkillBehaviourType;
using Dungeon::UI::ControllerManager;
using KIND = SkillBehaviourType::TYPE;

// One string slot: the scene field's name and the member it fills. The tables are the only link
// between the two, so a new slot left out of them is never loaded, and a template slot left out
// also has no name in Instantiate's error.
struct TemplateField {
    std::string_view name;
    std::string UILibrary::*member;
};

constexpr std::array kTemplates{
    TemplateField{"prefabHudEntityLife", &UILibrary::prefabHudEntityLife},
    TemplateField{"prefabHudEntityLifeConsole", &UILibrary::prefabHudEntityLifeConsole},
    TemplateField{"prEquipment", &UILibrary::prEquipment},
    TemplateField{"prEquipmentInfos", &UILibrary::prEquipmentInfos},
    TemplateField{"prEquipmentInfosConsole", &UILibrary::prEquipmentInfosConsole},
    TemplateField{"prBlueprint", &UILibrary::prBlueprint},
    TemplateField{"prBtnSkill", &UILibrary::prBtnSkill},
    TemplateField{"prBtnSkillLog", &UILibrary::prBtnSkillLog},
    TemplateField{"prBtnSkillLogConsole", &UILibrary::prBtnSkillLogConsole},
    TemplateField{"prBtnSkillInfoDescription", &UILibrary::prBtnSkillInfoDescription},
    TemplateField{"prBtnSkillInfoDescriptionConsole", &UILibrary::prBtnSkillInfoDescriptionConsole},
    TemplateField{"prBtnSkillInfoDescriptionConsoleBattle", &UILibrary::prBtnSkillInfoDescriptionConsoleBattle},
    TemplateField{"prBtnSkillInfoDescriptionConsoleSkillTree", &UILibrary::prBtnSkillInfoDescriptionConsoleSkillTree},
    TemplateField{"prCostHandler", &UILibrary::prCostHandler},
};

// Kept apart from the templates because these are sprite names, not template paths: LoadFields
// must not pass them to RequireTemplate.
constexpr std::array kSprites{
    TemplateField{"sprBlueprintNormal", &UILibrary::sprBlueprintNormal},
    TemplateField{"sprBlueprintHighlight", &UILibrary::sprBlueprintHighlight},
    TemplateField{"sprBlueprintPressed", &UILibrary::sprBlueprintPressed},
    TemplateField{"sprBlueprintNormalCP", &UILibrary::sprBlueprintNormalCP},
    TemplateField{"sprBlueprintHighlightCP", &UILibrary::sprBlueprintHighlightCP},
    TemplateField{"sprBlueprintPressedCP", &UILibrary::sprBlueprintPressedCP},
    TemplateField{"sprCanticleUnknow", &UILibrary::sprCanticleUnknow},
    TemplateField{"sprKyrathiRewardIcon", &UILibrary::sprKyrathiRewardIcon},
    TemplateField{"sprKyrathiDrudgeRewardIcon", &UILibrary::sprKyrathiDrudgeRewardIcon},
};

struct PairField {
    std::string_view name;
    Scene::ColorPair UILibrary::*member;
};

constexpr std::array kPairs{
    PairField{"Attack", &UILibrary::Attack},       PairField{"Support", &UILibrary::Support},
    PairField{"Troop", &UILibrary::Troop},         PairField{"Farwender", &UILibrary::Farwender},
    PairField{"Bastimer", &UILibrary::Bastimer},   PairField{"Orvandel", &UILibrary::Orvandel},
    PairField{"Quillmond", &UILibrary::Quillmond}, PairField{"Tallowain", &UILibrary::Tallowain},
    PairField{"Ardelion", &UILibrary::Ardelion},   PairField{"Kyrathi", &UILibrary::Kyrathi},
};

// The disciplines in skill-tree order (SkillTree::TYPE 0..6), each with the skill kind that
// names it; the skill lookup tests them in this order too.
constexpr std::array<std::pair<KIND, Scene::ColorPair UILibrary::*>, 7> kDisciplines{{
    {KIND::FARWENDER, &UILibrary::Farwender},
    {KIND::BASTIMER, &UILibrary::Bastimer},
    {KIND::ORVANDEL, &UILibrary::Orvandel},
    {KIND::QUILLMOND, &UILibrary::Quillmond},
    {KIND::TALLOWAIN, &UILibrary::Tallowain},
    {KIND::ARDELION, &UILibrary::Ardelion},
    {KIND::KYRATHI, &UILibrary::Kyrathi},
}};

// Any type other than MOUSE counts as console here, so a device type added later gets the console
// forms.
bool IsMouse()
{
    return ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE;
}

// The part of a template path after its last '/': the name of the template's root object.
std::string_view ObjectName(std::string_view path)
{
    // "ui/skills/Info" gives "Info", and a bare "Info" gives itself. The result is a view into the
    // argument, whose text must outlive it.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

UILibrary::UILibrary() = default;
UILibrary::~UILibrary() = default;

const std::string& UILibrary::PrefabHudEntityLife() const
{
    return IsMouse() ? prefabHudEntityLife : prefabHudEntityLifeConsole;
}

const std::string& UILibrary::PrEquipmentInfos() const
{
    return IsMouse() ? prEquipmentInfos : prEquipmentInfosConsole;
}

const std::string& UILibrary::PrBtnSkillLog() const
{
    return IsMouse() ? prBtnSkillLog : prBtnSkillLogConsole;
}

const std::string& UILibrary::GetPrBtnSkillInfo(const std::string& templatePath, bool overrideMobileSkillTree,
                                                bool inBattle) const
{
    if (inBattle) return prBtnSkillInfoDescriptionConsoleBattle;
    // Only object names are compared, so "console/Tip" matches a slot holding "menus/Tip". An
    // empty path never matches and comes back empty.
    if (!templatePath.empty() && ObjectName(templatePath) == ObjectName(prBtnSkillInfoDescription)) {
        return overrideMobileSkillTree ? prBtnSkillInfoDescriptionConsoleSkillTree : prBtnSkillInfoDescriptionConsole;
    }
    // This is the caller's own string, not a slot: the reference is good only as long as that
    // argument lives.
    return templatePath;
}

const Scene::ColorPair& UILibrary::GetColorPair(const Dungeon::Data::ISkill* skill) const
{
    const SkillBehaviourType* type = skill ? skill->GetBehaviourType() : nullptr;
    if (!type) return Support;
    // The first match wins: a skill that is both ORVANDEL and KYRATHI gets the Orvandel pair, and
    // one that is FARWENDER and TROOP gets Farwender.
    for (const auto& [kind, pair] : kDisciplines) {
        if (type->Is(kind)) return this->*pair;
    }
    if (type->Is(KIND::TROOP)) return Troop;
    if (type->Is(KIND::ATTACK_MELEE) || type->Is(KIND::ATTACK_RANGE)) return Attack;
    return Support;
}

const Scene::ColorPair* UILibrary::GetColorPair(SkillTree::TYPE discipline) const
{
    // The enum value is the table index, so kDisciplines must keep the enum's order. The unsigned
    // cast turns a negative value into a huge one, and one comparison then rejects both ends: 6
    // gives Kyrathi, 7 and -1 give null.
    const auto index = static_cast<std::size_t>(discipline);
    if (index >= kDisciplines.size()) return nullptr;
    return &(this->*kDisciplines[index].second);
}

Brasswick::Engine::GameObject* UILibrary::Instantiate(const std::string& templateSlot,
                                                      Brasswick::Engine::GameObject* parent) const
{
    std::string_view field = "a template slot";
    for (const TemplateField& slot : kTemplates) {
        // Slots are told apart by address, not by text, since two may hold the same path or both
        // be empty. A copied string matches none and is reported as "a template slot".
        if (&(this->*slot.member) == &templateSlot) field = slot.name;
    }
    if (templateSlot.empty()) {
        Brasswick::Engine::Log::Error("[UILibrary] '" + std::string(field) + "' is not set: nothing to instantiate");
        return nullptr;
    }
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) {
        Brasswick::Engine::Log::Error("[UILibrary] no application to instantiate '" + std::string(field) + "'");
        return nullptr;
    }
    return app->Scenes().Instantiate(templateSlot, parent);
}

void UILibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    skillActive = fields.GetAsset<Dungeon::UI::UIFullButtonConfig>("skillActive");
    skillPassive = fields.GetAsset<Dungeon::UI::UIFullButtonConfig>("skillPassive");
    for (const PairField& slot : kPairs) {
        // A fresh pair for each slot: a missing field, or a missing colour within it, ends at
        // ColorPair's defaults instead of keeping what an earlier load left.
        Scene::ColorPair pair;
        if (auto nested = fields.Nested(slot.name)) {
            pair.mainColor = Brasswick::Engine::UIFields::ReadColor(*nested, "mainColor", pair.mainColor);
            pair.secondaryColor = Brasswick::Engine::UIFields::ReadColor(*nested, "secondaryColor", pair.secondaryColor);
        }
        this->*slot.member = pair;
    }
    for (const TemplateField& slot : kTemplates) {
        std::string& path = this->*slot.member;
        path = fields.GetString(slot.name, {});
        // An unset template is allowed at load and only reported on use; a set one is required
        // now, under its field name.
        if (!path.empty()) fields.RequireTemplate(slot.name, path);
    }
    for (const TemplateField& slot : kSprites) this->*slot.member = fields.GetString(slot.name, {});
}

} // namespace Cindral::Hub
