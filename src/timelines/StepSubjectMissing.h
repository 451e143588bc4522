#pragma once

#include <string_view>

namespace Cindral::Dungeon::Blackbox::Steps {
class Step;
}

namespace Cindral::Dungeon::Timelines {

// What a presentation step does when its subject is missing at its start or destroyed while it
// runs: one error naming the step and the subject, then the step completes on its next frame
// so its lane goes on.
class StepSubjectMissing {
public:
    // Logs once, however often it is called.
    void Report(const Blackbox::Steps::Step& step, std::string_view subject);
    bool IsReported() const { return framesSinceReport >= 0; }
    // For the step's Update: false in the frame of the report, true from the next one.
    bool Done();

private:
    int framesSinceReport = -1;
};

} // namespace Cindral::Dungeon::Timelines
