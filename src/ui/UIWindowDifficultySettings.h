#pragma once

#include "framework/Delegates/Event.h"
#include "saves/GameNewSaveState.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowNewGameExtraSettingsOption.h"

#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class Label;
}
namespace Cindral::Saves {
class SaveDataStarholdSettings;
}

namespace Cindral::Dungeon::UI {

// The part of a running campaign's options that may change mid-campaign, on the window's own
// context layer. Each opening rebuilds a working copy from the campaign's settings; closing
// drops it, validating writes the fourteen options back (the start difficulty takes the chosen
// one too) and announces the settings record to every subscriber before the validate callback.
// The window never saves: the campaign's next save carries the change. Marks and modifier
// labels follow the new-game panel's rules. Without a running campaign it shows the defaults
// and its validation writes and announces nothing (logged).
// Scene fields (paths below the window): the options and toggles by their field names
// ("optDifficulty", "optAwakeningRoom", ..., "toggleSkillCooldown", ...), the marks
// ("achievementWarningContainer", "awakeningRoomAchievementsDisabled", ...),
// "settingsWarningContainer", the labels "txtDifficultyModifierExtraVexil",
// "txtDifficultyModifierVexilLife", "txtDifficultyModifierExtraFight", and the buttons
// "btnValidate", "btnClose". Its first selectable is the window's "defaultSelectable".
class UIWindowDifficultySettings : public UIWindow {
public:
    using Data = Boot::GameNewSaveState::Data;
    using Choice = UIWindowNewGameExtraSettingsOption::Choice;

    // One event for every instance: the screens that depend on the campaign's options (the
    // skill trees follow the discipline option) subscribe while they are enabled.
    static inline Brasswick::Delegates::Event<Saves::SaveDataStarholdSettings&> OnSettingsUpdated;

    // Stores both callbacks and hides the nine marks.
    void Setup(Callback onClose, Callback onValidate);

    void DifficultyChange(const Choice& choice);
    void AwakeningRoomChange(const Choice& choice);
    void AwakeningTurnChange(const Choice& choice);
    void ExtraVexilChange(const Choice& choice);
    void VexilLifeChange(const Choice& choice);
    void ExtraFightChange(const Choice& choice);
    void ExtraMovementChange(const Choice& choice);
    void DisciplineChange(const Choice& choice);
    void NoctrineModifierChange(const Choice& choice);
    void CanticleChange(const Choice& choice);
    void SkillCooldownChange(bool on);
    void EnhancedExplorationChange(bool on);
    void NarrativeEventChange(bool on);
    void GlyphEventChange(bool on);

    void Refresh();
    void BtnValidate();
    void BtnClose();
    // The working copy of the open (or last opened) window.
    const Data& Options() const { return data; }

    // The new-game panel's label forms, shared with it.
    static void RefreshDifficultyModifierPercent(Brasswick::Engine::Label* label, int value, bool invert);
    static void RefreshDifficultyModifierFlat(Brasswick::Engine::Label* label, int value, bool invert);

    void Initialize() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    void SetOption(int Data::*field, int value);
    void SetToggle(bool Data::*field, bool on);
    void SetShown(const std::string& name, bool shown);
    void BindButtons();
    std::string PathOf(const std::string& name) const;

    Callback onCloseButton;
    Callback onValidate;
    Data data = Data::Default();

    // Paths by field name, in the order the window declares them.
    std::vector<std::pair<std::string, std::string>> paths;
};

} // namespace Cindral::Dungeon::UI
