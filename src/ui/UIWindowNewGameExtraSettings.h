#pragma once

#include "saves/GameNewSaveState.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Label;
}

namespace Cindral::Dungeon::UI {

class UIWindowNewGameExtraSettingsOption;

// The extra campaign settings inside the new-game window, on their own context layer while
// shown. Every control writes straight into the window's record, so validating only hides the
// panel (there is no cancel). The marks show which choices disable achievements and which
// make one available; four labels show what the chosen difficulty adds to its options.
// Scene fields: "firstSelectable", the toggles and options by their field names
// ("toggleAwakening", "optAwakeningRoom", ...), the marks ("achievementWarningContainer", ...),
// the modifier labels ("txtDifficultyModifierExtraVexil", ...) and "btnValidate"; all paths
// below the panel.
class UIWindowNewGameExtraSettings : public Brasswick::Engine::Component {
public:
    using Data = Boot::GameNewSaveState::Data;

    // Hides the panel and its marks.
    void Setup();
    void Show();
    // The record the controls edit; it must outlive the panel's use of it.
    void SetData(Data* record);
    void Refresh();
    void BtnValidate();
    bool IsShown() const;

    // A mark of the campaign options (by its field name) and the record rule that shows it;
    // the difficulty settings window shows a part of them by the same rules.
    struct MarkRule {
        const char* name;
        bool (Data::*rule)() const;
    };
    static std::span<const MarkRule> MarkRules();
    // Null for a name that is no mark.
    static const MarkRule* FindMarkRule(std::string_view name);

    // What a difficulty adds to the campaign's options: starting currency (flat), enemy life
    // and extra enemies (percent), extra fights (flat). None for a value outside the four.
    struct DifficultyModifiers {
        int noctrineStart, vexilLife, extraVexil, extraFight;
    };
    static std::optional<DifficultyModifiers> ModifiersOf(Data::DIFFICULTY difficulty);

    // Flat: "+N" up colour above 0, "N" down colour below, "+0" white. Percent: the up term with
    // the value, the down term with its magnitude, white at 0. `invert` swaps up and down.
    static void RefreshDifficultyModifierFlat(Brasswick::Engine::Label* label, int value, bool invert);
    static void RefreshDifficultyModifierPercent(Brasswick::Engine::Label* label, int value, bool invert);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    Brasswick::Engine::GameObject* Part(const std::string& path) const;
    void SetShown(const std::string& path, bool shown) const;

    Data* data = nullptr;
    bool layerPushed = false;
    std::string firstSelectablePath;
    std::string validatePath;
    // Paths by field name, in the order the panel declares them.
    std::vector<std::pair<std::string, std::string>> paths;
    std::string PathOf(const std::string& name) const;
};

} // namespace Cindral::Dungeon::UI
