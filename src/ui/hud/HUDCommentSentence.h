#pragma once

#include <string>
#include <utility>

namespace Cindral::Dungeon::UI {

// A line a unit says over its head, and how long it stays.
class HUDCommentSentence {
public:
    HUDCommentSentence(std::string text, float duration) : text(std::move(text)), duration(duration) {}

    const std::string& GetText() const { return text; }
    float GetDuration() const { return duration; }

private:
    std::string text;
    float duration;
};

} // namespace Cindral::Dungeon::UI
