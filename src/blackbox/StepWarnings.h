#pragma once

#include <string_view>

namespace Cindral::Dungeon::Blackbox::Steps {

class Step;

// The one warning a step logs when what it acts on is missing or destroyed:
// "[<step type>] the <subject> is missing or destroyed; nothing done".
class StepWarnings {
public:
    static void Missing(const Step& step, std::string_view subject);
};

} // namespace Cindral::Dungeon::Blackbox::Steps
