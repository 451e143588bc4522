#pragma once

#include "ui/UIProgressiveTypewriter.h"

namespace Cindral::Dungeon::UI {

// The typewriter of rich-text labels (dialogue, briefings, report lines): a colour or sprite tag
// appears whole and costs no time; the first letter shows at once and the last with the
// sentence's end. The label is emptied whenever the object is enabled, so a reused label never
// flashes its old text.
class UIStarholdProgressiveTextMeshPro : public UIProgressiveTypewriter {
public:
    // Keeps the text (the label's when empty) as the one to type and empties the label, starting
    // nothing.
    void SetupTest(std::string_view text);

protected:
    void OnEnable() override;
    void Show(std::string_view text) override;
    Brasswick::Engine::Routine TypeSentence(std::string sentence) override;
};

} // namespace Cindral::Dungeon::UI
