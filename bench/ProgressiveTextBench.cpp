#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "ui/UIProgressiveFadingText.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace Brasswick::Engine;
using Cindral::Dungeon::UI::UIProgressiveFadingText;
using Cindral::Dungeon::UI::UIStarholdProgressiveTextMeshPro;

namespace {

// Plain words, with no sentence end, so the text reads as one sentence (the fading text's
// pauses at full stops are off).
std::string Words(std::size_t characters)
{
    static const std::string word = "vigil ";
    std::string text;
    while (text.size() < characters) text += word;
    text.resize(characters);
    return text;
}

// A wrapping label filling most of a 1280x720 overlay canvas.
struct TextScreen {
    Application app{std::filesystem::temp_directory_path()};
    Label* label = nullptr;
    GameObject* object = nullptr;

    TextScreen()
    {
        Screen::Resized(1280, 720);
        Scene* scene = app.Scenes().CreateScene("Text");
        GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        object = canvas->CreateChild("Text");
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({1200.0f, 680.0f});
        label = object->AddComponent<Label>();
        label->SetFontSize(18);
        label->SetWrapping(true);
    }
};

// One frame of a 1,500-character text fading in letter by letter (fadeTime 0.5 s, 40 letters a
// second as the endings read), measured mid-read; the read starts over when it ends. The
// frame budget is 33 ms; the goal is under 1 % of it (330 us).
void BM_FadingText1500Frame(benchmark::State& state)
{
    TextScreen screen;
    screen.label->SetText(Words(1500));
    auto* fading = screen.object->AddComponent<UIProgressiveFadingText>();
    fading->fadeTime = 0.5f;
    fading->characterPerSecond = 40;
    screen.app.Tick();
    fading->Play();
    for (int frame = 0; frame < 60; ++frame) screen.app.Tick();
    for (auto _ : state) {
        screen.app.Tick();
        if (fading->ended()) {
            state.PauseTiming();
            fading->Play();
            for (int frame = 0; frame < 60; ++frame) screen.app.Tick();
            state.ResumeTiming();
        }
    }
    state.counters["fading"] = static_cast<double>(fading->charInfos.size());
}
BENCHMARK(BM_FadingText1500Frame)->Unit(benchmark::kMicrosecond);

// One frame of a 600-character sentence typed by the rich-text typewriter at 50 letters a
// second; the typing starts over when it ends. Same goal: under 330 us.
void BM_Typewriter600Frame(benchmark::State& state)
{
    TextScreen screen;
    auto* typewriter = screen.object->AddComponent<UIStarholdProgressiveTextMeshPro>();
    typewriter->letterPerSeconds = 50.0f;
    const std::string sentence = Words(599) + ".";
    bool ended = false;
    const auto onEnd = [&ended] { ended = true; };
    typewriter->OnEnd.Add(onEnd);
    screen.app.Tick();
    typewriter->Launch(sentence);
    for (int frame = 0; frame < 30; ++frame) screen.app.Tick();
    for (auto _ : state) {
        screen.app.Tick();
        if (ended) {
            state.PauseTiming();
            ended = false;
            typewriter->Launch(sentence);
            for (int frame = 0; frame < 30; ++frame) screen.app.Tick();
            state.ResumeTiming();
        }
    }
    state.counters["shown"] = static_cast<double>(screen.label->Text().size());
}
BENCHMARK(BM_Typewriter600Frame)->Unit(benchmark::kMicrosecond);

} // namespace
