#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIProgressiveFadingText.h"
#include "ui/UIStarholdProgressiveText.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::Label;
using Brasswick::Engine::Time;

// A label with a typewriter (or a fading text) on a bare scene, in a headless application whose
// frames are made to last `frame` seconds of game time.
class TextFixture : public ::testing::Test {
protected:
    explicit TextFixture(float frame)
    {
        Time::SetTimeScale(frame / Brasswick::Engine::Application::kHeadlessStep);
        scene = app.Scenes().CreateScene("Typewriter");
        object = scene->CreateGameObject("Text");
        object->AddComponent<Brasswick::Engine::RectTransform>()->SetSizeDelta({900.0f, 300.0f});
        label = object->AddComponent<Label>();
    }
    ~TextFixture() override
    {
        app.Shutdown();
        Time::SetTimeScale(1.0f);
    }
    double Now() const { return Time::TimeSinceStartup(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // Frames until the condition holds (at most `limit`); the game time it took.
    template <class F>
    double Until(F done, int limit = 2000)
    {
        const double from = Now();
        for (int i = 0; i < limit && !done(); ++i) app.Tick();
        EXPECT_TRUE(done());
        return Now() - from;
    }

    LogCapture log;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::GameObject* object = nullptr;
    Label* label = nullptr;
};

// The events a typewriter raises, in order: "begin N", "end", "done".
template <class T>
struct Events {
    explicit Events(T& writer)
    {
        writer.OnSentenceBegin.Add([this](int n) { seen.push_back("begin " + std::to_string(n)); });
        writer.OnSentenceEnd.Add([this] { seen.push_back("end"); });
        writer.OnEnd.Add([this] { seen.push_back("done"); });
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(seen.begin(), seen.end(), what)); }
    std::vector<std::string> seen;
};

class TypewriterTest : public TextFixture {
protected:
    TypewriterTest() : TextFixture(0.02f) { writer = object->AddComponent<UIStarholdProgressiveTextMeshPro>(); }
    UIStarholdProgressiveTextMeshPro* writer = nullptr;
};

TEST(CutTextTest, CutsAfterTheFirstOfARunOfEndCharacters)
{
    struct Case {
        const char* text;
        std::vector<std::string> sentences;
    };
    const std::vector<Case> cases = {
        {"Ab! Cd", {"Ab!", " Cd"}},
        {"Wo... Why?", {"Wo.", ".. Why?"}},
        // A one-character piece is not cut off: it leads the next sentence.
        {"!Ab", {"!Ab"}},
        {"!Ab. Cd", {"!Ab.", " Cd"}},
        {"It ends.", {"It ends."}},
        {"One. Two.", {"One.", " Two."}},
        {"", {}},
        {"Ab!Cd", {"Ab!", "Cd"}},
        {"Ab\xEF\xBC\x81" "Cd", {"Ab\xEF\xBC\x81", "Cd"}},
        {"Ab\xE3\x80\x82" "Cd", {"Ab\xE3\x80\x82", "Cd"}},
        {"Ab?Cd", {"Ab?", "Cd"}},
        {"Ab\xEF\xBC\x9F" "Cd", {"Ab\xEF\xBC\x9F", "Cd"}},
        {"Ab\xE2\x80\xA6" "Cd", {"Ab\xE2\x80\xA6", "Cd"}},
        {"Ab.Cd", {"Ab.", "Cd"}},
        {"Ab, cd; ef", {"Ab, cd; ef"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIProgressiveTypewriter::CutText(c.text), c.sentences) << c.text;
    }
}

// What is tested: how long a sentence takes and what the label shows on the way.
// Actions: launch texts of 5 and 11 visible letters at 50 letters/s with a 0.4 s pause.
// Expected end state: OnEnd after (n - 1) x 0.02 + 0.4 s; the first letter shows at once, one more
// each frame; the label ends on the text.
TEST_F(TypewriterTest, ASentenceOfNLettersTakesNMinusOneLetterTimesAndThePause)
{
    for (const std::string text : {"Hello", "Hello world"}) {
        Events<UIStarholdProgressiveTextMeshPro> events(*writer);
        writer->Launch(text);
        EXPECT_EQ(label->Text(), "H");
        Frames(1);
        EXPECT_EQ(label->Text(), "He");
        const double took = 0.02 + Until([&] { return events.Count("done") == 1; });
        EXPECT_NEAR(took, (text.size() - 1) * 0.02 + 0.4, 0.021) << text;
        EXPECT_EQ(label->Text(), text);
        EXPECT_EQ(events.seen, (std::vector<std::string>{"begin " + std::to_string(text.size()), "end", "done"}));
        writer->Clear();
        writer->OnEnd.Clear();
    }
}

// What is tested: a colour tag in the rich typewriter.
// Actions: launch a text with a colour tag around two of its five visible letters; watch each frame.
// Expected end state: no frame shows half a tag; the tag costs no time.
TEST_F(TypewriterTest, AColourTagAppearsWholeAndCostsNoTime)
{
    const std::string text = "<color=#ff0000>Hi</color> yo";
    Events<UIStarholdProgressiveTextMeshPro> events(*writer);
    writer->Launch(text);
    double took = 0.0;
    for (int i = 0; i < 100 && events.Count("done") == 0; ++i) {
        const std::string& shown = label->Text();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '<'), std::count(shown.begin(), shown.end(), '>')) << shown;
        Frames(1);
        took += 0.02;
    }
    EXPECT_NEAR(took, 4 * 0.02 + 0.4, 0.021);
    EXPECT_EQ(label->Text(), text);
}

// What is tested: the plain typewriter takes the tags out while typing.
// Actions: launch a tagged text on a plain label; watch each frame to the end.
// Expected end state: no tag while typing; each letter after its wait; the text as given at the end.
TEST_F(TypewriterTest, ThePlainVariantShowsNoTagWhileTypingAndTheTextAsGivenAtTheEnd)
{
    Brasswick::Engine::GameObject* other = scene->CreateGameObject("Plain");
    other->AddComponent<Brasswick::Engine::RectTransform>()->SetSizeDelta({900.0f, 300.0f});
    label = other->AddComponent<Label>();
    auto* plain = other->AddComponent<UIStarholdProgressiveText>();
    const std::string text = "<b>Go</b> on";
    Events<UIStarholdProgressiveText> events(*plain);
    plain->Launch(text);
    EXPECT_EQ(label->Text(), "");
    int frames = 0;
    for (; frames < 100 && events.Count("done") == 0; ++frames) {
        EXPECT_EQ(label->Text().find('<'), std::string::npos) << label->Text();
        Frames(1);
    }
    EXPECT_NEAR(frames * 0.02, 5 * 0.02 + 0.4, 0.021);
    EXPECT_EQ(label->Text(), text);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"begin 5", "end", "done"}));
}

// What is tested: stopping on sentences holds each one, the first included, until Continue.
// Actions: launch two sentences with stopOnSentence; wait; Continue; wait; Continue.
// Expected end state: nothing typed while held; each sentence typed after its Continue; the end.
TEST_F(TypewriterTest, StopOnSentenceHoldsEverySentenceUntilContinue)
{
    writer->stopOnSentence = true;
    Events<UIStarholdProgressiveTextMeshPro> events(*writer);
    writer->Launch("Ab! Cd");
    Frames(60);
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(writer->writingStop);
    EXPECT_EQ(events.seen, std::vector<std::string>{"begin 3"});
    writer->Continue();
    Frames(60);
    EXPECT_EQ(label->Text(), "Ab!");
    EXPECT_EQ(events.seen, (std::vector<std::string>{"begin 3", "end", "begin 3"}));
    writer->Continue();
    Until([&] { return events.Count("done") == 1; });
    EXPECT_EQ(label->Text(), "Ab! Cd");
}

// What is tested: the cases where the typewriter does not type.
TEST_F(TypewriterTest, InactiveObjectsSkipsAndClearShowTheirTextAsTheyShould)
{
    {
        SCOPED_TRACE("an inactive object shows the whole text and raises nothing");
        Events<UIStarholdProgressiveTextMeshPro> events(*writer);
        object->SetActive(false);
        writer->Launch("Not typed. At all.");
        EXPECT_EQ(label->Text(), "Not typed. At all.");
        object->SetActive(true);
        Frames(60);
        EXPECT_TRUE(events.seen.empty());
        writer->Clear();
        writer->OnEnd.Clear();
    }
    {
        SCOPED_TRACE("the skip in the second of three sentences");
        writer->stopOnSentence = true;
        Events<UIStarholdProgressiveTextMeshPro> events(*writer);
        writer->Launch("One. Two. Three.");
        writer->Continue();
        Until([&] { return events.Count("begin 5") == 1; });
        writer->Continue();
        Frames(2);
        writer->DirectDisplay();
        EXPECT_EQ(label->Text(), "One. Two. Three.");
        EXPECT_EQ(events.Count("end"), 2);
        Frames(60);
        EXPECT_EQ(events.Count("done"), 0);
        writer->Clear();
        writer->OnEnd.Clear();
        writer->stopOnSentence = false;
    }
    {
        SCOPED_TRACE("Clear keeps the OnEnd subscribers only");
        Events<UIStarholdProgressiveTextMeshPro> events(*writer);
        writer->Clear();
        writer->Launch("Again");
        Until([&] { return events.Count("done") == 1; });
        EXPECT_EQ(events.seen, std::vector<std::string>{"done"});
        writer->OnEnd.Clear();
    }
    {
        SCOPED_TRACE("the label is emptied on enable");
        label->SetText("Old words");
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(label->Text(), "");
    }
}

// What is tested: a speed that could never type shows the text at once.
// Actions: launch at 0 letters/s.
// Expected end state: the whole text and every event after the pause; one warning naming the object.
TEST_F(TypewriterTest, ASpeedOfZeroShowsTheTextAtOnceWithOneWarning)
{
    writer->letterPerSeconds = 0.0f;
    Events<UIStarholdProgressiveTextMeshPro> events(*writer);
    writer->Launch("Frozen words");
    EXPECT_EQ(label->Text(), "Frozen words");
    Until([&] { return events.Count("done") == 1; }, 40);
    writer->Launch("Frozen again");
    Until([&] { return events.Count("done") == 2; }, 40);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"'Text'", "letterPerSeconds"}), 1);
}

class FadingTextTest : public TextFixture {
protected:
    FadingTextTest() : TextFixture(0.125f)
    {
        label->SetText("Ab. Cd");
        fading = object->AddComponent<UIProgressiveFadingText>();
        fading->onEnd.AddListener([this] { ++ends; });
    }
    // The alpha of the laid-out character, 0 to 255.
    int Alpha(int index) const { return label->Characters()[index].colors[0].a; }

    UIProgressiveFadingText* fading = nullptr;
    int ends = 0;
};

// What is tested: each character's fade and the pause at a full stop.
// Actions: play "Ab. Cd" at 10 characters/s with a 1 s fade and smartWait; watch the characters.
// Expected end state: "A" opaque about 1 s after its start; "C" starts only once the letters
// before the stop are opaque; onEnd once, after waitOnEnd.
TEST_F(FadingTextTest, CharactersFadeInOverTheFadeTimeAndSmartWaitHoldsAtTheStop)
{
    fading->characterPerSecond = 10;
    fading->fadeTime = 1.0f;
    fading->smartWait = true;
    fading->waitOnEnd = 0.5f;
    fading->Play();
    const double aStarts = Until([&] { return !fading->charInfos.empty(); });
    EXPECT_NEAR(aStarts, 0.1, 0.126);
    const double aOpaque = Until([&] { return Alpha(0) == 255; });
    EXPECT_NEAR(aOpaque, 1.0, 0.126);
    // The stop's own fade ends about 0.2 s later; "C" (index 4) waits for it.
    EXPECT_EQ(Alpha(4), 0);
    Until([&] { return Alpha(2) == 255; });
    EXPECT_EQ(Alpha(4), 0);
    Until([&] { return Alpha(4) > 0; }, 4);
    const double ending = Until([&] { return !fading->playing && fading->charInfos.empty(); });
    EXPECT_GT(ending, 0.9);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(Until([&] { return ends == 1; }), 0.5, 0.126);
    EXPECT_TRUE(fading->ended());
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
}

// What is tested: the skip of a fading text, and a speed that could never read.
TEST_F(FadingTextTest, EndShowsAllWithoutOnEndAndAZeroSpeedFadesAllTogether)
{
    fading->characterPerSecond = 5;
    fading->fadeTime = 1.0f;
    fading->Play();
    Frames(4);
    fading->End();
    EXPECT_TRUE(fading->ended());
    for (int i : {0, 1, 4, 5}) EXPECT_EQ(Alpha(i), 255) << i;
    Frames(40);
    EXPECT_EQ(ends, 0);

    fading->characterPerSecond = 0;
    fading->Play();
    Frames(2);
    EXPECT_EQ(fading->charInfos.size(), 5u);
    Frames(3);
    EXPECT_EQ(Alpha(0), Alpha(5));
    EXPECT_GT(Alpha(0), 0);
    Until([&] { return ends == 1; });
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"'Text'", "characterPerSecond"}), 1);
}

} // namespace
} // namespace Cindral::Dungeon::UI
