/*
 * Edits the campaign settings of a record it does not own, through the pointer given to SetData.
 * Constant tables pair the field names of controls and marks with members of the record, and
 * SetData, Refresh and LoadFields loop over those same rows. A changed control writes its member
 * at once and then calls Refresh, which recomputes the marks and the difficulty labels. Show
 * reveals the panel and pushes its context layer, and BtnValidate undoes both. LoadFields supplies
 * the paths the others look up, so it has to run before them.
 */
#include "ui/UIWindowNewGameExtraSettings.h"

#include "entities/ColorConstant.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "ui/UIWindowNewGameExtraSettingsOption.h"
#include "ui/contexts/GameContextMainMenuNewGameExtraSettings.h"
#include "ui/input/ControllerManager.h"

#include <cstdlib>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Brasswick::Engine::Toggle;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Data = UIWindowNewGameExtraSettings::Data;
using DIFFICULTY = Data::DIFFICULTY;
using Color = Brasswick::Engine::Color;

namespace {

constexpr const char* kValidateSound = "event:/UI/M_UI_Bouton_SkillTree_Validation_NouvelEmplacement";

// Ties an option's field name to the int member it edits. Being a pointer to member, field works
// on whichever record is current.
struct OptionRow {
    const char* name;
    int Data::*field;
};
constexpr OptionRow kOptions[] = {
    {"optAwakeningRoom", &Data::awakeningRoom},     {"optAwakeningTurn", &Data::awakeningTurn},
    {"optForgewrightLife", &Data::forgewrightLife}, {"optExtraVexil", &Data::extraVexil},
    {"optVexilLife", &Data::vexilLife},             {"optExtraFight", &Data::extraFight},
    {"optExtraMovement", &Data::extraMovement},     {"optDiscipline", &Data::discipline},
    {"optAvailableWeapon", &Data::availableWeapon}, {"optNoctrineStart", &Data::noctrineStart},
    {"optNoctrineModifier", &Data::noctrineModifier}, {"optCanticle", &Data::canticle},
};

// The same pairing as OptionRow, for settings that are on or off.
struct ToggleRow {
    const char* name;
    bool Data::*field;
};
constexpr ToggleRow kToggles[] = {
    {"toggleAwakening", &Data::awakening},
    {"toggleSkillCooldown", &Data::skillCooldown},
    {"toggleTechWeaponOne", &Data::techWeaponOne},
    {"toggleEnhancedExploration", &Data::enhancedExploration},
    {"toggleNarrativeEvent", &Data::narrativeEvent},
    {"toggleGlyphEvent", &Data::glyphEvent},
    {"toggleAoeWeapon", &Data::aoeWeapon},
};

using MarkRule = UIWindowNewGameExtraSettings::MarkRule;
// Each rule is a const method of the record, and its mark is visible while the rule returns true.
// This holds for the "Disabled" and the "Available" marks alike, so neither kind needs its own
// code.
constexpr MarkRule kMarks[] = {
    {"awakeningAchievementsDisabled", &Data::AwakeningAchievementDisabled},
    {"awakeningRoomAchievementsDisabled", &Data::AwakeningRoomAchievementDisabled},
    {"awakeningTurnAchievementsDisabled", &Data::AwakeningTurnAchievementDisabled},
    {"forgewrightLifeAchievementsDisabled", &Data::ForgewrightLifeAchievementDisabled},
    {"extraVexilAchievementsDisabled", &Data::ExtraVexilAchievementDisabled},
    {"vexilLifeAchievementsDisabled", &Data::VexilLifeAchievementDisabled},
    {"extraFightAchievementsDisabled", &Data::ExtraFightAchievementDisabled},
    {"narrativeEventAchievementsDisabled", &Data::NarrativeEventAchievementDisabled},
    {"glyphEventAchievementsDisabled", &Data::GlyphEventAchievementDisabled},
    {"noctrineStartAchievementsDisabled", &Data::NoctrineStartAchievementDisabled},
    {"noctrineModifierAchievementsDisabled", &Data::NoctrineModifierAchievementDisabled},
    {"canticleAchievementsDisabled", &Data::CanticleAchievementDisabled},
    {"onlyMeleeWeaponAchievementAvailable", &Data::MeleeWeaponOnlyAchievementUnlockable},
    {"aoeWeaponAchievementAvailable", &Data::AoeWeaponDisabledAchievementUnlockable},
    {"noctrineStartAchievementAvailable", &Data::NoctrineStartAchievementUnlockable},
    {"canticleAchievementAvailable", &Data::CanticleAchievementUnlockable},
};
// Kept out of kMarks, so MarkRules and FindMarkRule do not offer it; Refresh drives it from
// AchievementsDisabled.
constexpr const char* kWarning = "achievementWarningContainer";

// Expects a label that is not null; both callers check first. The colour depends on sign and
// invert together: 25 with invert gives downData, -25 with invert gives upData, and 0 is white
// either way.
void Paint(Label* label, const std::string& text, int value, bool invert)
{
    label->SetText(text);
    if (value == 0) {
        label->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
        return;
    }
    const bool up = (value > 0) != invert;
    label->SetColor(up ? Entities::ColorConstant::upData : Entities::ColorConstant::downData);
}

} // namespace

std::span<const MarkRule> UIWindowNewGameExtraSettings::MarkRules() { return kMarks; }

// Compares the names by content. The result points into the constant table, so it stays valid for
// the whole run and is not the caller's to free.
const MarkRule* UIWindowNewGameExtraSettings::FindMarkRule(std::string_view name)
{
    for (const MarkRule& mark : kMarks) {
        if (name == mark.name) return &mark;
    }
    return nullptr;
}

// The numbers follow the member order of DifficultyModifiers: noctrineStart, vexilLife,
// extraVexil, extraFight. HARD therefore means 0, 25, 25 and 1.
std::optional<UIWindowNewGameExtraSettings::DifficultyModifiers>
UIWindowNewGameExtraSettings::ModifiersOf(DIFFICULTY difficulty)
{
    switch (difficulty) {
    case DIFFICULTY::CASUAL: return DifficultyModifiers{200, -25, -25, 0};
    case DIFFICULTY::NORMAL: return DifficultyModifiers{0, 0, 0, 0};
    case DIFFICULTY::HARD: return DifficultyModifiers{0, 25, 25, 1};
    case DIFFICULTY::IMPOSSIBLE: return DifficultyModifiers{0, 50, 50, 1};
    }
    // Reached when the value matches none of the enumerators, for example after a cast from a
    // number. Refresh then returns early and the labels keep their last text.
    return std::nullopt;
}

void UIWindowNewGameExtraSettings::RefreshDifficultyModifierFlat(Label* label, int value, bool invert)
{
    if (!label) return;
    // Only the plus is added by hand, as to_string writes the minus itself: 200 becomes "+200", 0
    // becomes "+0".
    Paint(label, value >= 0 ? "+" + std::to_string(value) : std::to_string(value), value, invert);
}

void UIWindowNewGameExtraSettings::RefreshDifficultyModifierPercent(Label* label, int value, bool invert)
{
    if (!label) return;
    // The term carries the direction, so the down term gets the magnitude: -25 passes 25. Zero
    // uses the up term.
    const std::string text =
        value >= 0 ? Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_NewGame_Up_Modifier", {value})
                   : Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_NewGame_Down_Modifier",
                                                                     {std::abs(value)});
    // Takes the signed value, not the magnitude, because Paint chooses the colour from the sign.
    Paint(label, text, value, invert);
}

void UIWindowNewGameExtraSettings::Setup()
{
    GetGameObject()->SetActive(false);
    for (const MarkRule& mark : kMarks) SetShown(PathOf(mark.name), false);
    GameObject* object = Part(validatePath);
    if (auto* button = object ? object->GetComponent<Brasswick::Engine::Button>() : nullptr) {
        // Setup may run again on the same panel; without this, one click would call BtnValidate
        // several times.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { BtnValidate(); });
    }
}

void UIWindowNewGameExtraSettings::Show()
{
    GetGameObject()->SetActive(true);
    // The flag keeps a second Show from adding the layer twice. It is set only when a layer was
    // really added, so BtnValidate removes no layer this panel did not push.
    if (!layerPushed && GameContextSystem::Instance()) {
        GameContextSystem::AddLayer(Contexts::GameContextMainMenuNewGameExtraSettings::Instance(),
                                    GameContextSystem::INDEX::MAIN);
        layerPushed = true;
    }
    ControllerManager::SetSelectedObject(Part(firstSelectablePath), 0);
    Refresh();
}

bool UIWindowNewGameExtraSettings::IsShown() const { return GetGameObject()->ActiveSelf(); }

// A null record detaches the panel: listeners already bound stay in place but return at their own
// null check, and Refresh does nothing.
void UIWindowNewGameExtraSettings::SetData(Data* record)
{
    data = record;
    if (!data) return;
    for (const ToggleRow& row : kToggles) {
        GameObject* object = Part(PathOf(row.name));
        auto* toggle = object ? object->GetComponent<Toggle>() : nullptr;
        if (!toggle) continue;
        // Set without notifying, because a listener from an earlier SetData may still be attached
        // at this point.
        toggle->SetIsOnWithoutNotify(data->*row.field);
        toggle->OnValueChanged().RemoveAllListeners();
        // Captures this instead of the record, so the listener writes to whatever data points at
        // when the toggle changes.
        toggle->OnValueChanged().AddListener([this, field = row.field](bool on) {
            if (!data) return;
            data->*field = on;
            Refresh();
        });
    }
    for (const OptionRow& row : kOptions) {
        GameObject* object = Part(PathOf(row.name));
        auto* option = object ? object->GetComponent<UIWindowNewGameExtraSettingsOption>() : nullptr;
        if (!option) {
            // Part has already logged a path that was not found, so only an object lacking the
            // component is reported here.
            if (object) Brasswick::Engine::Log::Error(std::string("New-game settings: \"") + row.name + "\" is no option");
            continue;
        }
        // The option does not run this callback while being set up, only on a later step, so
        // filling the controls leaves the record untouched.
        option->Setup(
            [this, field = row.field](const UIWindowNewGameExtraSettingsOption::Choice& choice) {
                if (!data) return;
                data->*field = choice.data;
                Refresh();
            },
            data->*row.field);
    }
    Refresh();
}

void UIWindowNewGameExtraSettings::Refresh()
{
    if (!data) return;
    SetShown(PathOf(kWarning), data->AchievementsDisabled());
    // A rule can read the whole record, so one change may affect several marks; all of them are
    // evaluated again.
    for (const MarkRule& mark : kMarks) SetShown(PathOf(mark.name), (data->*mark.rule)());
    const std::optional<DifficultyModifiers> modifiers = ModifiersOf(data->difficulty);
    if (!modifiers) return;
    auto label = [this](const char* name) -> Label* {
        GameObject* object = Part(PathOf(name));
        return object ? object->GetComponent<Label>() : nullptr;
    };
    // Only noctrineStart is not inverted, so an increase there takes the up colour. For the other
    // three an increase takes the down colour: on HARD the two 25s and the extra fight use
    // downData, while the starting 0 is white.
    RefreshDifficultyModifierFlat(label("txtDifficultyModifierNoctrineStart"), modifiers->noctrineStart, false);
    RefreshDifficultyModifierPercent(label("txtDifficultyModifierVexilLife"), modifiers->vexilLife, true);
    RefreshDifficultyModifierPercent(label("txtDifficultyModifierExtraVexil"), modifiers->extraVexil, true);
    RefreshDifficultyModifierFlat(label("txtDifficultyModifierExtraFight"), modifiers->extraFight, true);
}

void UIWindowNewGameExtraSettings::BtnValidate()
{
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kValidateSound);
    GetGameObject()->SetActive(false);
    if (layerPushed) {
        // Cleared even when the context system no longer exists, so a later Show can push the
        // layer again.
        layerPushed = false;
        if (GameContextSystem::Instance()) {
            GameContextSystem::RemoveLayer(Contexts::GameContextMainMenuNewGameExtraSettings::Instance(), true);
        }
    }
}

// An empty path quietly yields null, while a path that finds nothing is logged on every lookup,
// which includes each Refresh.
GameObject* UIWindowNewGameExtraSettings::Part(const std::string& path) const
{
    if (path.empty()) return nullptr;
    GameObject* found = GetGameObject()->FindChild(path);
    if (!found) Brasswick::Engine::Log::Error("New-game settings " + GetGameObject()->Name() + ": no part \"" + path + "\"");
    return found;
}

void UIWindowNewGameExtraSettings::SetShown(const std::string& path, bool shown) const
{
    if (GameObject* object = Part(path)) object->SetActive(shown);
}

// An unlisted name serves as its own path, the same fallback LoadFields passes to GetString.
std::string UIWindowNewGameExtraSettings::PathOf(const std::string& name) const
{
    for (const auto& [key, path] : paths) {
        if (key == name) return path;
    }
    return name;
}

void UIWindowNewGameExtraSettings::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    firstSelectablePath = fields.GetString("firstSelectable", "");
    validatePath = fields.GetString("btnValidate", "BtnValidate");
    // PathOf returns the first match, so entries left from an earlier load would hide the new
    // ones.
    paths.clear();
    auto add = [&](const char* name) { paths.emplace_back(name, fields.GetString(name, name)); };
    for (const ToggleRow& row : kToggles) add(row.name);
    for (const OptionRow& row : kOptions) add(row.name);
    add(kWarning);
    for (const MarkRule& mark : kMarks) add(mark.name);
    // These names must stay the same as those Refresh asks for; a mismatch would make PathOf
    // ignore the configured path.
    for (const char* name : {"txtDifficultyModifierExtraVexil", "txtDifficultyModifierVexilLife",
                             "txtDifficultyModifierExtraFight", "txtDifficultyModifierNoctrineStart"}) {
        add(name);
    }
}

} // namespace Cindral::Dungeon::UI
