#pragma once

#include "platform/core/Time.h"

#include <string>
#include <vector>

namespace Brasswick::Engine::Testing {

// Where in the frame a test is: the updates (where components start routines), the routine
// tick, or the end-of-frame point.
enum class Stage { Update, Tick, EndOfFrame };

// What routines did and when: each note is "what@<frame><u|t|e>", so a test reads the exact
// frame and point of every resume.
struct Journal {
    Stage stage = Stage::Update;
    std::vector<std::string> notes;

    void Note(const std::string& what)
    {
        const char* point = stage == Stage::Update ? "u" : stage == Stage::Tick ? "t" : "e";
        notes.push_back(what + "@" + std::to_string(Time::FrameCount()) + point);
    }
};

} // namespace Brasswick::Engine::Testing
