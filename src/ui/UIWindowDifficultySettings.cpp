/*
 * Edits a working copy of the running campaign's difficulty options and writes it back only on
 * validation. The tables below tie each control's field name to the record member it shows and to
 * the handler it calls, and BeforeOpen, LoadFields and Refresh walk them instead of naming
 * controls one by one. A change goes from the control to its handler, into the copy, and then
 * through Refresh, which redraws the warnings, marks and modifier labels. CampaignSettings is
 * asked afresh on opening and on validating, so no pointer to the campaign's record is kept in
 * between.
 */
#include "ui/UIWindowDifficultySettings.h"

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIWindowNewGameExtraSettings.h"
#include "ui/contexts/GameContextDifficultySettings.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Brasswick::Engine::Toggle;
using Window = UIWindowDifficultySettings;
using Data = Window::Data;
using Choice = Window::Choice;
using Panel = UIWindowNewGameExtraSettings;

namespace {

// The options in the window's order; the difficulty has no int field of its own.
struct OptionRow {
    const char* name;
    // Null for a row whose value is not an int member; BeforeOpen then reads the difficulty enum
    // instead.
    int Data::*field;
    void (Window::*handler)(const Choice&);
};
// A new int option needs a row here, a handler, and its own write in BtnValidate, which does not
// walk this table.
constexpr OptionRow kOptions[] = {
    {"optDifficulty", nullptr, &Window::DifficultyChange},
    {"optAwakeningRoom", &Data::awakeningRoom, &Window::AwakeningRoomChange},
    {"optAwakeningTurn", &Data::awakeningTurn, &Window::AwakeningTurnChange},
    {"optExtraVexil", &Data::extraVexil, &Window::ExtraVexilChange},
    {"optVexilLife", &Data::vexilLife, &Window::VexilLifeChange},
    {"optExtraFight", &Data::extraFight, &Window::ExtraFightChange},
    {"optExtraMovement", &Data::extraMovement, &Window::ExtraMovementChange},
    {"optDiscipline", &Data::discipline, &Window::DisciplineChange},
    {"optNoctrineModifier", &Data::noctrineModifier, &Window::NoctrineModifierChange},
    {"optCanticle", &Data::canticle, &Window::CanticleChange},
};

// The same scheme for on/off options. The field is never null here, so BeforeOpen reads it without
// a test.
struct ToggleRow {
    const char* name;
    bool Data::*field;
    void (Window::*handler)(bool);
};
constexpr ToggleRow kToggles[] = {
    {"toggleSkillCooldown", &Data::skillCooldown, &Window::SkillCooldownChange},
    {"toggleEnhancedExploration", &Data::enhancedExploration, &Window::EnhancedExplorationChange},
    {"toggleNarrativeEvent", &Data::narrativeEvent, &Window::NarrativeEventChange},
    {"toggleGlyphEvent", &Data::glyphEvent, &Window::GlyphEventChange},
};

// The marks this window shows, by the new-game panel's rules.
constexpr const char* kMarks[] = {
    "awakeningRoomAchievementsDisabled", "awakeningTurnAchievementsDisabled",  "extraVexilAchievementsDisabled",
    "vexilLifeAchievementsDisabled",     "extraFightAchievementsDisabled",     "narrativeEventAchievementsDisabled",
    "glyphEventAchievementsDisabled",    "noctrineModifierAchievementsDisabled", "canticleAchievementsDisabled",
};
constexpr const char* kAchievementWarning = "achievementWarningContainer";
constexpr const char* kSettingsWarning = "settingsWarningContainer";
// Refresh picks these by index: 0 extra vexil, 1 vexil life, 2 extra fight. Reordering them would
// put the numbers under the wrong labels.
constexpr const char* kLabels[] = {"txtDifficultyModifierExtraVexil", "txtDifficultyModifierVexilLife",
                                   "txtDifficultyModifierExtraFight"};

// The running campaign's options; null without a current save state or hub record.
Saves::SaveDataStarholdSettings* CampaignSettings()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    if (!state || !state->dataStarhold) return nullptr;
    return &state->dataStarhold->Settings();
}

// Shared by both buttons; an empty callback makes the press do nothing more.
void RunCopy(const UIWindow::Callback& callback)
{
    if (!callback) return;
    // A copy: the callback reopens a window that may set this one up again.
    UIWindow::Callback run = callback;
    run();
}

} // namespace

void UIWindowDifficultySettings::RefreshDifficultyModifierPercent(Label* label, int value, bool invert)
{
    Panel::RefreshDifficultyModifierPercent(label, value, invert);
}

void UIWindowDifficultySettings::RefreshDifficultyModifierFlat(Label* label, int value, bool invert)
{
    Panel::RefreshDifficultyModifierFlat(label, value, invert);
}

// Binds the buttons before any Setup has run; until then both callbacks are empty and RunCopy
// returns at once.
void UIWindowDifficultySettings::Initialize()
{
    UIWindow::Initialize();
    BindButtons();
}

void UIWindowDifficultySettings::Setup(Callback close, Callback validate)
{
    onCloseButton = std::move(close);
    onValidate = std::move(validate);
    // Hidden only until the next Refresh, which sets each mark that has a rule from the working
    // copy.
    for (const char* mark : kMarks) SetShown(mark, false);
    BindButtons();
}

void UIWindowDifficultySettings::BindButtons()
{
    Bind(Part<Brasswick::Engine::Button>(PathOf("btnValidate")), [this] { BtnValidate(); });
    Bind(Part<Brasswick::Engine::Button>(PathOf("btnClose")), [this] { BtnClose(); });
}

void UIWindowDifficultySettings::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextDifficultySettings::Instance());
    if (Saves::SaveDataStarholdSettings* settings = CampaignSettings()) {
        // Replaces whatever an earlier opening left in the copy, so changes that were not
        // validated are gone.
        data = settings->ToData();
    } else {
        Brasswick::Engine::Log::Error("Difficulty settings " + GetGameObject()->Name() +
                                      ": no campaign is running; the defaults are shown and nothing can be validated");
        data = Data::Default();
    }

    for (const ToggleRow& row : kToggles) {
        // Set without notifying because listeners from a previous opening may still be attached; a
        // notification would run their handlers while the window is still being filled.
        if (auto* toggle = Part<Toggle>(PathOf(row.name))) toggle->SetIsOnWithoutNotify(data.*row.field);
    }
    for (const OptionRow& row : kOptions) {
        // Found without the base's report, so the error names the option as well as its path.
        const std::string path = PathOf(row.name);
        GameObject* object = GetGameObject()->FindChild(path);
        auto* option = object ? object->GetComponent<UIWindowNewGameExtraSettingsOption>() : nullptr;
        if (!option) {
            Brasswick::Engine::Log::Error("Difficulty settings " + GetGameObject()->Name() + ": no option \"" +
                                          row.name + "\" at \"" + path + "\"; its value stays as the campaign has it");
            // One missing option does not stop the opening. Its member keeps the value read above,
            // and validation writes that same value back.
            continue;
        }
        // The difficulty travels as an int like the other options; DifficultyChange casts it back
        // to the enum.
        const int value = row.field ? data.*row.field : static_cast<int>(data.difficulty);
        // The handler pointer is copied into the closure, so one lambda serves all rows and calls
        // the member function that belongs to its own.
        option->Setup([this, handler = row.handler](const Choice& choice) { (this->*handler)(choice); }, value);
    }
    for (const ToggleRow& row : kToggles) {
        if (auto* toggle = Part<Toggle>(PathOf(row.name))) {
            // Each opening adds a listener, so the old ones go first; otherwise a second opening
            // would run the handler twice per click. This clears every listener on the toggle,
            // including any added elsewhere.
            toggle->OnValueChanged().RemoveAllListeners();
            toggle->OnValueChanged().AddListener([this, handler = row.handler](bool on) { (this->*handler)(on); });
        }
    }
    // Needed here because filling the toggles notified nobody: without it the warnings, marks and
    // labels would still show the previous state.
    Refresh();
}

Brasswick::Engine::Routine UIWindowDifficultySettings::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowDifficultySettings::DifficultyChange(const Choice& choice)
{
    // The cast checks no range, so the choices offered by the option have to carry valid enum
    // values.
    data.difficulty = static_cast<Data::DIFFICULTY>(choice.data);
    Refresh();
}

void UIWindowDifficultySettings::AwakeningRoomChange(const Choice& choice) { SetOption(&Data::awakeningRoom, choice.data); }
void UIWindowDifficultySettings::AwakeningTurnChange(const Choice& choice) { SetOption(&Data::awakeningTurn, choice.data); }
void UIWindowDifficultySettings::ExtraVexilChange(const Choice& choice) { SetOption(&Data::extraVexil, choice.data); }
void UIWindowDifficultySettings::VexilLifeChange(const Choice& choice) { SetOption(&Data::vexilLife, choice.data); }
void UIWindowDifficultySettings::ExtraFightChange(const Choice& choice) { SetOption(&Data::extraFight, choice.data); }
void UIWindowDifficultySettings::ExtraMovementChange(const Choice& choice) { SetOption(&Data::extraMovement, choice.data); }
void UIWindowDifficultySettings::DisciplineChange(const Choice& choice) { SetOption(&Data::discipline, choice.data); }
void UIWindowDifficultySettings::NoctrineModifierChange(const Choice& choice)
{
    SetOption(&Data::noctrineModifier, choice.data);
}
void UIWindowDifficultySettings::CanticleChange(const Choice& choice) { SetOption(&Data::canticle, choice.data); }

void UIWindowDifficultySettings::SkillCooldownChange(bool on) { SetToggle(&Data::skillCooldown, on); }
void UIWindowDifficultySettings::EnhancedExplorationChange(bool on) { SetToggle(&Data::enhancedExploration, on); }
void UIWindowDifficultySettings::NarrativeEventChange(bool on) { SetToggle(&Data::narrativeEvent, on); }
void UIWindowDifficultySettings::GlyphEventChange(bool on) { SetToggle(&Data::glyphEvent, on); }

// The int handlers end here: the member pointer says which option to store. The whole display is
// refreshed because one option can affect the achievement warning as well as its own mark.
void UIWindowDifficultySettings::SetOption(int Data::*field, int value)
{
    data.*field = value;
    Refresh();
}

void UIWindowDifficultySettings::SetToggle(bool Data::*field, bool on)
{
    data.*field = on;
    Refresh();
}

void UIWindowDifficultySettings::Refresh()
{
    // The whole record counts, the options this window cannot change included.
    SetShown(kAchievementWarning, data.AchievementsDisabled());
    // Depends on where the game is, not on the options: shown whenever InMeta is false.
    SetShown(kSettingsWarning, !Boot::GameStateConfig::InMeta());
    for (const char* mark : kMarks) {
        // rule->rule points to a member function of the record, called here on the working copy. A
        // mark without a rule keeps its current visibility.
        if (const Panel::MarkRule* rule = Panel::FindMarkRule(mark)) SetShown(mark, (data.*(rule->rule))());
    }
    const auto modifiers = Panel::ModifiersOf(data.difficulty);
    // A difficulty without modifiers leaves the three labels with their last text; the warnings
    // and marks above are already up to date.
    if (!modifiers) return;
    RefreshDifficultyModifierPercent(Part<Label>(PathOf(kLabels[0])), modifiers->extraVexil, true);
    RefreshDifficultyModifierPercent(Part<Label>(PathOf(kLabels[1])), modifiers->vexilLife, true);
    RefreshDifficultyModifierFlat(Part<Label>(PathOf(kLabels[2])), modifiers->extraFight, true);
}

// The one place where the copy reaches the campaign. Settings are written member by member, so
// parts of the record that this window does not edit keep their values. The validate callback runs
// last and also runs when no campaign was found, so it cannot take the call as proof that
// something was written.
void UIWindowDifficultySettings::BtnValidate()
{
    Saves::SaveDataStarholdSettings* settings = CampaignSettings();
    if (settings) {
        // The start difficulty is what the campaign's victory reads for its achievements.
        settings->StartDifficulty(data.difficulty);
        settings->Difficulty(data.difficulty);
        settings->AwakeningRoom(data.awakeningRoom);
        settings->AwakeningTurn(data.awakeningTurn);
        settings->ExtraVexil(data.extraVexil);
        settings->VexilLife(data.vexilLife);
        settings->ExtraFight(data.extraFight);
        settings->ExtraMovement(data.extraMovement);
        settings->Discipline(data.discipline);
        settings->SkillCooldown(data.skillCooldown);
        settings->EnhancedExploration(data.enhancedExploration);
        settings->NarrativeEvent(data.narrativeEvent);
        settings->GlyphEvent(data.glyphEvent);
        settings->NoctrineModifier(data.noctrineModifier);
        settings->Canticle(data.canticle);
        // Announced after the last write, so subscribers see the complete new settings. They get
        // the campaign's own record by reference, not the working copy.
        if (OnSettingsUpdated.Count() > 0) OnSettingsUpdated.Invoke(*settings);
    } else {
        Brasswick::Engine::Log::Error("Difficulty settings " + GetGameObject()->Name() +
                                      ": no campaign is running; nothing was written");
    }
    RunCopy(onValidate);
}

// The working copy is left as it is; the next opening overwrites it.
void UIWindowDifficultySettings::BtnClose() { RunCopy(onCloseButton); }

// A name whose object cannot be found is skipped, so a scene may leave out a mark or warning.
void UIWindowDifficultySettings::SetShown(const std::string& name, bool shown)
{
    if (GameObject* object = Part(PathOf(name))) object->SetActive(shown);
}

// A linear search that returns the first match. A name that is not listed, as before LoadFields
// has run, serves as its own path.
std::string UIWindowDifficultySettings::PathOf(const std::string& name) const
{
    for (const auto& [key, path] : paths) {
        if (key == name) return path;
    }
    return name;
}

void UIWindowDifficultySettings::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    // Without this a second load would append after the old entries, and PathOf, which takes the
    // first match, would keep returning the old paths.
    paths.clear();
    // The field name doubles as the default path: with no "btnClose" field, the button is looked
    // up at "btnClose" below the window.
    auto add = [&](const char* name) { paths.emplace_back(name, fields.GetString(name, name)); };
    for (const OptionRow& row : kOptions) add(row.name);
    for (const ToggleRow& row : kToggles) add(row.name);
    add(kAchievementWarning);
    for (const char* mark : kMarks) add(mark);
    add(kSettingsWarning);
    for (const char* name : kLabels) add(name);
    add("btnValidate");
    add("btnClose");
}

} // namespace Cindral::Dungeon::UI
