/*
 * Types a text into a label sentence by sentence. Launch stores the text, cuts it when
 * stopOnSentence is set, empties the label and calls ContinueMessage, which starts ReadSentence
 * for the next piece. ReadSentence calls ContinueMessage again when its piece is typed, and this
 * goes on until the sentences run out and OnEnd is raised. indexSentences is the shared position,
 * and readCoroutine holds the running sentence. How letters appear is left to Show and
 * TypeSentence in a derived class.
 */
#include "ui/UIProgressiveTypewriter.h"

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitUntil.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/util/Utf8.h"

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;

// The code points of a UTF-8 text with the byte offset each one starts at; a malformed byte
// counts as one character of its own.
struct Characters {
    std::vector<char32_t> points;
    std::vector<std::size_t> offsets;
};

Characters Decode(std::string_view text)
{
    Characters out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = Brasswick::Engine::Utf8::Decode(text, at, c);
        if (length == 0) {
            c = static_cast<unsigned char>(text[at]);
            // A length of 1 keeps the loop moving; with 0 it would stay on this byte forever.
            length = 1;
        }
        out.points.push_back(c);
        out.offsets.push_back(at);
        at += length;
    }
    return out;
}

} // namespace

bool UIProgressiveTypewriter::IsEndChar(char32_t c)
{
    static const std::vector<char32_t> ends = Decode(endCharacters).points;
    for (char32_t end : ends) {
        if (end == c) return true;
    }
    return false;
}

std::vector<std::string> UIProgressiveTypewriter::CutText(std::string_view text)
{
    const Characters chars = Decode(text);
    std::vector<std::string> cut;
    std::size_t start = 0;  // index of the piece's first character
    const std::size_t count = chars.points.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsEndChar(chars.points[i])) continue;
        // Later marks of a run do not cut, so "No... Yes!" gives "No." and ".. Yes!". The test
        // starts at index 2 so that a text opening with two marks, such as "!!", is still cut
        // after the second one.
        if (i >= 2 && IsEndChar(chars.points[i - 1])) continue;
        if (i + 1 - start < 2) continue;
        const std::size_t from = chars.offsets[start];
        // Character indices are turned back into byte offsets here, so a cut does not split a
        // multi-byte character.
        const std::size_t to = i + 1 < count ? chars.offsets[i + 1] : text.size();
        cut.emplace_back(text.substr(from, to - from));
        start = i + 1;
    }
    if (start < count) cut.emplace_back(text.substr(chars.offsets[start]));
    return cut;
}

Brasswick::Engine::Label* UIProgressiveTypewriter::Label()
{
    if (!textComponent) {
        textComponent = textPath.empty() ? GetGameObject()->GetComponent<Brasswick::Engine::Label>()
                                         : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), textPath);
    }
    return textComponent;
}

float UIProgressiveTypewriter::LetterTime()
{
    // At 50 letters per second a letter takes 0.02 s.
    if (letterPerSeconds > 0.0f) return 1.0f / letterPerSeconds;
    if (!warnedSpeed) {
        warnedSpeed = true;
        Brasswick::Engine::Log::Warning("[UIProgressiveTypewriter] '" + GetGameObject()->Name() +
                                        "': letterPerSeconds is " + std::to_string(letterPerSeconds) +
                                        ", the text is shown at once");
    }
    return 0.0f;
}

void UIProgressiveTypewriter::Launch(std::string_view text)
{
    Brasswick::Engine::Label* label = Label();
    if (text.empty() && label) text = label->Text();
    baseText = std::string(text);
    const std::string shown = Cleaned(baseText);
    Show(shown);
    if (!GetGameObject()->ActiveInHierarchy()) return;
    sentences = stopOnSentence ? CutText(shown) : std::vector<std::string>{shown};
    // ContinueMessage counts up before it reads, so -1 makes the first sentence index 0. An empty
    // text cut by CutText gives no sentences and goes straight to OnEnd.
    indexSentences = -1;
    Show("");
    ContinueMessage();
}

bool UIProgressiveTypewriter::ContinueMessage()
{
    ++indexSentences;
    if (indexSentences >= 0 && indexSentences < static_cast<int>(sentences.size())) {
        if (readCoroutine.IsValid()) StopRoutine(readCoroutine);
        readCoroutine = StartRoutine(ReadSentence());
        return true;
    }
    // The end shows the text as launched, not the cleaned one that the sentences were cut from.
    Show(baseText);
    OnEnd.Invoke();
    return false;
}

Brasswick::Engine::Routine UIProgressiveTypewriter::ReadSentence()
{
    if (indexSentences >= static_cast<int>(sentences.size())) co_return;
    const std::string sentence = sentences[indexSentences];
    // Counted in code points, not bytes: "é!" takes 3 bytes with a precomposed é but gives 2.
    const int length = static_cast<int>(Decode(sentence).points.size());
    OnSentenceBegin.Invoke(length);
    if (stopOnSentence) {
        // Set after OnSentenceBegin was raised, so a Continue called from that event's handlers is
        // overwritten and the sentence still holds.
        writingStop = true;
        Brasswick::Engine::WaitUntil held([this] { return !writingStop; });
        co_yield held;
    }
    Brasswick::Engine::Routine typing = TypeSentence(sentence);
    co_yield std::move(typing);
    // This routine is ending: the next sentence must not stop it from inside.
    readCoroutine = {};
    OnSentenceEnd.Invoke();
    ContinueMessage();
}

void UIProgressiveTypewriter::DirectDisplay()
{
    // The index is not moved here, so a later ContinueMessage goes on with the sentence after the
    // skipped one.
    if (readCoroutine.IsValid()) StopRoutine(readCoroutine);
    readCoroutine = {};
    OnSentenceEnd.Invoke();
    Show(baseText);
}

void UIProgressiveTypewriter::Clear()
{
    Show("");
    OnSentenceBegin.Clear();
    OnSentenceEnd.Clear();
    StopAllRoutines();
    readCoroutine = {};
    writingStop = false;
}

void UIProgressiveTypewriter::Awake()
{
    // Kept before a variant's enabling empties the label.
    if (automatic && Label()) automaticText = textComponent->Text();
}

void UIProgressiveTypewriter::Start()
{
    // An empty automaticText makes Launch fall back on the label's current text.
    if (automatic) Launch(automaticText);
}

void UIProgressiveTypewriter::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    textPath = fields.GetString("textComponent", textPath);
    letterPerSeconds = fields.GetFloat("letterPerSeconds", letterPerSeconds);
    waitBetweenSentences = fields.GetFloat("waitBetweenSentences", waitBetweenSentences);
    automatic = fields.GetBool("automatic", automatic);
    stopOnSentence = fields.GetBool("stopOnSentence", stopOnSentence);
}

void UIProgressiveTypewriter::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "textComponent", textPath, "Label");
}

} // namespace Cindral::Dungeon::UI
