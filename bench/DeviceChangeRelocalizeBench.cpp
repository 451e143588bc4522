/*
 * Times the translation of 500 parameterised plural texts along two paths: live text components
 * refreshed by a switch of input device, and plain items translated by direct calls. Both
 * benchmarks reset the static localization state, choose English, build an application with the
 * localization config object, and tick once before timing. The application lives in an inner
 * scope, so it is destroyed before the closing reset.
 */
#include "ui/localization/I2LocalizationConfig.h"
#include "ui/localization/I2LocalizationControllerReLocalize.h"
#include "framework/Localization/I2LocItem.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/input/ControllerManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Brasswick::Engine;
using Cindral::Boot::I2LocalizationConfig;
using Cindral::Boot::I2LocalizationControllerReLocalize;
using Cindral::Dungeon::UI::ControllerManager;

namespace {

// A device change with 500 texts on screen that follow it: each has two named parameters, a
// plural tag and a colour parameter ("Squad/Reinforcements"), and is translated again by its
// I2LocalizationControllerReLocalize. The budget is 10 % of a 33 ms frame: 3.3 ms per change.
void BM_DeviceChangeRelocalizesFiveHundredTexts(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    LocalizationManager::Reset();
    LocalizationManager::SetCurrentLanguage("English");
    {
        Application app{CINDRAL_BENCH_CONTENT_DIR};
        Scene* scene = app.Scenes().CreateScene("Bench");
        scene->CreateGameObject("I2LocalizationConfig")->AddComponent<I2LocalizationConfig>();
        for (int i = 0; i < 500; ++i) {
            GameObject* object = scene->CreateGameObject("Text" + std::to_string(i));
            auto* text = object->AddComponent<LocalizedText>();
            // The counts cycle through 0 to 6, so singular and plural amounts are both present:
            // text 8 gets 1, text 13 gets 6.
            text->SetParameter("Count", std::to_string(i % 7));
            text->SetParameter("Ship", "Starhold");
            text->SetTerm("Squad/Reinforcements");
            object->AddComponent<I2LocalizationControllerReLocalize>();
        }
        app.Tick();
        bool gamepad = false;
        for (auto _ : state) {
            // Flipped before use, so the first pass switches to the gamepad and each later pass
            // asks for the other device than the one before; repeating one device would be no
            // change.
            gamepad = !gamepad;
            ControllerManager::SetControllerType(gamepad ? ControllerManager::CONTROLLER_TYPE::GAMEPAD
                                                         : ControllerManager::CONTROLLER_TYPE::MOUSE);
        }
        // An odd number of passes ends on the gamepad, and the controller type is static, so it is
        // put back to the mouse while the texts still exist.
        ControllerManager::SetControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    }
    LocalizationManager::Reset();
}
// Reported in microseconds per change of all 500 texts, so the budget reads as 3300.
BENCHMARK(BM_DeviceChangeRelocalizesFiveHundredTexts)->Unit(benchmark::kMicrosecond);

// The same 500 texts as localisable items, whose translation also cuts the plural variant.
void BM_TranslateFiveHundredItems(benchmark::State& state)
{
    using namespace Brasswick::Localization;
    Log::SetStderrEnabled(false);
    LocalizationManager::Reset();
    LocalizationManager::SetCurrentLanguage("English");
    {
        Application app{CINDRAL_BENCH_CONTENT_DIR};
        app.Scenes().CreateScene("Bench")->CreateGameObject("I2LocalizationConfig")->AddComponent<I2LocalizationConfig>();
        app.Tick();
        std::vector<I2LocItem> items;
        for (int i = 0; i < 500; ++i) {
            const std::string count = std::to_string(i % 7);
            // The reference holds only until the next emplace_back, which may move the items as
            // the vector grows.
            I2LocItem& item = items.emplace_back(
                "Squad/Reinforcements", std::vector<I2LocParamValue>{{"Count", count}, {"Ship", "Starhold"}});
            // The string shown as Count also selects the plural, so number and wording agree.
            item.ValueUseForPlural(count);
        }
        for (auto _ : state) {
            // One pass covers all the items; divide the reported time by 500 for a single
            // translation.
            for (const I2LocItem& item : items) {
                benchmark::DoNotOptimize(ILocalizableExtensions::Translate(item));
            }
        }
    }
    LocalizationManager::Reset();
}
BENCHMARK(BM_TranslateFiveHundredItems)->Unit(benchmark::kMicrosecond);

} // namespace
