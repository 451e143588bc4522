#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::UI {

// Types a text into the label on the same object. Here the text shows whole at once and the end is
// told straight away.
class UIStarholdProgressiveTextMeshPro : public Brasswick::Engine::Component {
public:
    // Raised once the whole text is shown.
    Brasswick::Delegates::Event<> OnEnd;

    // Shows the text in the label (nothing to show without one), then raises OnEnd.
    void Launch(std::string_view text);
    // The text of the last launch.
    const std::string& LaunchedText() const { return launched; }

private:
    std::string launched;
};

} // namespace Cindral::Dungeon::UI
