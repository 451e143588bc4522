#pragma once

#include "framework/Delegates/Event.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Label;
class Routine;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// What the two typewriters share: a text cut into sentences (or kept whole), each one typed
// letter by letter into a label after an optional hold, with events at the start and end of every
// sentence and at the end of the text, and a skip that shows everything at once. The rich and the
// plain variant differ in how a sentence is typed and what the label is given.
// Scene fields: "textComponent" (path of the label below the object; the object's own label when
// empty), "letterPerSeconds", "waitBetweenSentences", "automatic", "stopOnSentence".
class UIProgressiveTypewriter : public Brasswick::Engine::Component {
public:
    // The sentence-end characters, in UTF-8.
    static inline const std::string endCharacters = "!\xEF\xBC\x81\xE3\x80\x82?\xEF\xBC\x9F\xE2\x80\xA6.";

    Brasswick::Engine::Label* textComponent = nullptr;
    float letterPerSeconds = 50.0f;
    float waitBetweenSentences = 0.4f;
    Brasswick::Engine::RoutineHandle readCoroutine;

    // The whole text is shown.
    Brasswick::Delegates::Event<> OnEnd;
    // A sentence is about to be typed: its length in characters.
    Brasswick::Delegates::Event<int> OnSentenceBegin;
    Brasswick::Delegates::Event<> OnSentenceEnd;

    bool automatic = false;
    bool stopOnSentence = false;
    // Set while the typing holds for Continue.
    bool writingStop = false;
    std::vector<std::string> sentences;
    int indexSentences = -1;
    std::string baseText;

    // Types the text (the label's current text when empty). On an inactive object the label shows
    // the whole text at once and nothing is raised.
    void Launch(std::string_view text);
    // The next sentence, or the end of the text (label given the text as launched, OnEnd raised,
    // false returned).
    bool ContinueMessage();
    // Lets a held sentence be typed.
    void Continue() { writingStop = false; }
    // The skip: the whole text at once and OnSentenceEnd, but no OnEnd.
    void DirectDisplay();
    // Empties the label, drops the sentence subscribers (OnEnd's stay) and stops the typing.
    void Clear();

    // Cuts after the first of a run of end characters; a one-character piece is not cut off.
    static std::vector<std::string> CutText(std::string_view text);
    static bool IsEndChar(char32_t c);

    // The text of the last launch, as given.
    const std::string& LaunchedText() const { return baseText; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;

    Brasswick::Engine::Label* Label();
    // The text the sentences are cut from and the label shows while typing.
    virtual std::string Cleaned(std::string_view text) const { return std::string(text); }
    // Puts a text in the label the way this variant shows it.
    virtual void Show(std::string_view text) = 0;
    // Types the sentence after what the label already shows; ends after the sentence's pause.
    virtual Brasswick::Engine::Routine TypeSentence(std::string sentence) = 0;
    // One letter's time; 0 when the speed can never type (the text is then shown at once).
    float LetterTime();

private:
    Brasswick::Engine::Routine ReadSentence();

    std::string textPath;
    std::string automaticText;
    bool warnedSpeed = false;
};

} // namespace Cindral::Dungeon::UI
