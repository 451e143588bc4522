#pragma once

#include "ui/mission/UIExploEventAction.h"

#include <string>

namespace Cindral::Dungeon::UI {

// A text choice of an event page: its number and the choice's caption, white while it can be chosen
// and grey when not.
// Scene fields: "choiceText" (label path, the caption), "txtKeybinding" (label path, optional:
// the number).
class UIExploEventActionText : public UIExploEventAction {
public:
    void Initialize(std::shared_ptr<Info> choice, int number) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string choiceText;
    std::string txtKeybinding;
};

} // namespace Cindral::Dungeon::UI
