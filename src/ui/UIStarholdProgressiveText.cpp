/*
 * Types plain text one character at a time, appending each sentence to what the label already
 * shows and pausing after it.
 */
#include "ui/UIStarholdProgressiveText.h"

#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/Label.h"
#include "platform/util/Utf8.h"

namespace Cindral::Dungeon::UI {

std::string UIStarholdProgressiveText::Cleaned(std::string_view text) const
{
    // Every shortest "<...>" goes; an unclosed "<" stays.
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        // For "a<b>c" the first pass copies "a" and jumps past the ">"; the tail "c" is added
        // after the loop.
        const std::size_t open = text.find('<', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

void UIStarholdProgressiveText::Show(std::string_view text)
{
    if (Brasswick::Engine::Label* label = Label()) label->SetText(text);
}

Brasswick::Engine::Routine UIStarholdProgressiveText::TypeSentence(std::string sentence)
{
    Brasswick::Engine::Label* label = Label();
    std::string shown = label ? label->Text() : std::string();
    const float letter = LetterTime();
    // Time owed to the letters: a frame longer than a letter shows as many as fit in it.
    float owed = 0.0f;
    for (std::size_t at = 0; at < sentence.size();) {
        char32_t c = 0;
        std::size_t length = Brasswick::Engine::Utf8::Decode(sentence, at, c);
        // Bytes that do not decode count as one, so the loop keeps advancing.
        if (length == 0) length = 1;
        // With 0.05 s a letter and a 0.12 s frame, owed runs -0.05, 0.07, 0.02, -0.03: two letters
        // appear in that frame and the third waits. A letter time of zero types the sentence
        // without a wait.
        if (letter > 0.0f) {
            owed -= letter;
            while (owed < 0.0f) {
                co_yield nullptr;
                owed += Brasswick::Engine::Time::DeltaTime();
            }
        }
        shown.append(sentence, at, length);
        Show(shown);
        at += length;
    }
    Brasswick::Engine::WaitForSeconds pause(waitBetweenSentences);
    co_yield pause;
}

} // namespace Cindral::Dungeon::UI
