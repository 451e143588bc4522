#include "platform/core/Log.h"
#include "platform/localization/FormatArgument.h"
#include "platform/localization/ILocalizationParamsManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TextFormatter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <optional>
#include <string>

using namespace Brasswick::Engine;

namespace {

// The global parameters as the game registers them: colours and glyphs, from a table.
class GlobalParams : public ILocalizationParamsManager {
public:
    std::optional<std::string> GetParameterValue(std::string_view name) override
    {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::map<std::string, std::string, std::less<>> values{
        {"G_COLOR_HEALTH", "3FD46BFF"}, {"G_COLOR_WHITE", "FFFFFFFF"}, {"G_SKIP_INTRODUCTION", "[Esc]"},
        {"G_SUBMIT", ""},               {"G_CANCEL", "[Esc]"},
    };
};

// A text's own parameters.
class ItemParams : public ILocalizationParamsManager {
public:
    std::optional<std::string> GetParameterValue(std::string_view name) override
    {
        if (name == "AMOUNT") {
            return std::string("12");
        }
        return std::nullopt;
    }
};

// 1,000 lookups of terms with parameters: translate, fill the text's own and the global
// parameters, then composite-format with arguments, as the screens do. The budget is 1 % of
// a 33 ms frame: 330 us per batch.
void BM_ThousandTermLookupsWithParameters(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    LocalizationManager::Reset();
    LocalizationManager::SetCurrentLanguage(state.range(0) == 0 ? "English" : "Russian");
    GlobalParams global;
    ItemParams item;
    LocalizationManager::AddParamsManager(&global);
    const std::array<const char*, 4> terms = {"Tooltip/Heal", "Boot/SkipHint", "Mission/Score", "Menu/Continue"};
    const std::array<FormatArgument, 3> arguments = {FormatArgument(1200), FormatArgument(7), FormatArgument(15)};
    std::string out;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            std::optional<std::string> text = LocalizationManager::GetTranslation(terms[i % terms.size()]);
            LocalizationManager::ApplyLocalizationParams(*text, &item);
            TextFormatter::TryFormat(*text, arguments, "en", out);
            benchmark::DoNotOptimize(out);
        }
    }
    LocalizationManager::Reset();
}
BENCHMARK(BM_ThousandTermLookupsWithParameters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
