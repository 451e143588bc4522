#pragma once

#include <string_view>

namespace Cindral::Dungeon::Blackbox::Steps {

class Step;

// The one warning a step logs when what it acts on is missing or destroyed:
// "[<step type>] the <subject> is missing or destroyed; nothing done", or what the step does
// instead.
class StepWarnings {
public:
    static void Missing(const Step& step, std::string_view subject, std::string_view outcome = "nothing done");
};

} // namespace Cindral::Dungeon::Blackbox::Steps
