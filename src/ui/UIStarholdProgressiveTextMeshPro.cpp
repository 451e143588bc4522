#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/Label.h"
#include "platform/util/Utf8.h"

namespace Cindral::Dungeon::UI {

void UIStarholdProgressiveTextMeshPro::SetupTest(std::string_view text)
{
    Brasswick::Engine::Label* label = Label();
    baseText = std::string(text.empty() && label ? std::string_view(label->Text()) : text);
    Show("");
}

void UIStarholdProgressiveTextMeshPro::OnEnable()
{
    Show("");
}

void UIStarholdProgressiveTextMeshPro::Show(std::string_view text)
{
    // The texts typed here are the game's own terms: their markup is meant.
    if (Brasswick::Engine::Label* label = Label()) label->SetRichText(text);
}

Brasswick::Engine::Routine UIStarholdProgressiveTextMeshPro::TypeSentence(std::string sentence)
{
    Brasswick::Engine::Label* label = Label();
    const std::string prefix = label ? label->Text() : std::string();
    const float letter = LetterTime();
    // Byte ends of the sentence's characters, so "the first i characters" cuts on a character.
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < sentence.size();) {
        char32_t c = 0;
        const std::size_t length = Brasswick::Engine::Utf8::Decode(sentence, at, c);
        at += length == 0 ? 1 : length;
        ends.push_back(at);
    }
    bool tag = false;
    // Time owed to the letters: a frame longer than a letter shows as many as fit in it.
    float owed = 0.0f;
    for (std::size_t i = 1; i < ends.size() && letter > 0.0f; ++i) {
        const char previous = sentence[ends[i - 1] - 1];
        if (previous != '<' && !tag) {
            owed -= letter;
            if (owed >= 0.0f) continue;
            Show(prefix + sentence.substr(0, ends[i - 1]));
            while (owed < 0.0f) {
                co_yield nullptr;
                owed += Brasswick::Engine::Time::DeltaTime();
            }
        } else {
            tag = previous != '>';
        }
    }
    Show(prefix + sentence);
    Brasswick::Engine::WaitForSeconds pause(waitBetweenSentences);
    co_yield pause;
}

} // namespace Cindral::Dungeon::UI
