#pragma once

#include "ui/UIProgressiveTypewriter.h"

namespace Cindral::Dungeon::UI {

// The typewriter of plain labels: tags are taken out of the text before it is cut and typed, each
// letter appears after its wait, and the label gets the text as given, tags included, at the end.
class UIStarholdProgressiveText : public UIProgressiveTypewriter {
protected:
    std::string Cleaned(std::string_view text) const override;
    void Show(std::string_view text) override;
    Brasswick::Engine::Routine TypeSentence(std::string sentence) override;
};

} // namespace Cindral::Dungeon::UI
