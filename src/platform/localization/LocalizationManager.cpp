/*
 * Translates terms from one JSON file per language, read on first need and then kept. All state
 * sits in one shared object: public calls that need a language go through Ready, which picks the
 * system's language on first use, and Select switches language with English as the fallback. A
 * lookup takes the current language's table, copies the text and fills its placeholders from the
 * registered sources. A change of language then refreshes the enabled texts in the scene.
 */
#include "platform/localization/LocalizationManager.h"

#include "platform/core/Application.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StringHash.h"
#include "platform/localization/ILocalizationParamsManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/localization/PluralRules.h"
#include "platform/localization/TextCase.h"
#include "platform/scene/GameObject.h"
#include "platform/system/SystemInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <unordered_map>
#include <stdexcept>
#include <vector>

namespace Brasswick::Engine {

namespace {

// Looked up by string_view, so a lookup neither copies the term nor walks a tree.
using Terms = StringMap<std::string>;

// Languages are passed around as pointers into this array and compared by address. English must
// stay first, as kEnglish points at element 0.
constexpr std::array<LocalizationManager::Language, 7> kLanguages{{
    {"English", "en"},
    {"French", "fr"},
    {"German", "de"},
    {"Spanish", "es"},
    {"Turkish", "tr"},
    {"Chinese (Simplified)", "zh-CN"},
    {"Russian", "ru"},
}};
constexpr const LocalizationManager::Language* kEnglish = &kLanguages[0];

struct State {
    bool initialised = false;
    const LocalizationManager::Language* current = kEnglish;
    // The term files read so far, by language code.
    std::map<std::string, Terms, std::less<>> loaded;
    // Borrowed pointers, asked in the order of registration; each source must be removed before it
    // is destroyed.
    std::vector<ILocalizationParamsManager*> sources;
    // The current language's entry of `loaded` (map nodes stay put), found again only when
    // the language changes or a file is added (files are never dropped but by Reset).
    const LocalizationManager::Language* tableLanguage = nullptr;
    // A changed count shows that a file was added, which may have given the current language its
    // table.
    std::size_t tableLoadedCount = 0;
    const Terms* table = nullptr;
};

State& Shared()
{
    static State state;
    return state;
}

const LocalizationManager::Language* FindByName(std::string_view name)
{
    for (const auto& language : kLanguages) {
        if (language.name == name) {
            return &language;
        }
    }
    return nullptr;
}

// Throws when the file as a whole cannot be used. A translation that is merely too long is
// reported in `refused` and skipped, so the other terms still load.
Terms ParseTerms(const std::string& text, std::string_view code, std::vector<std::string>& refused)
{
    nlohmann::json file;
    try {
        file = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(std::string("not valid JSON: ") + error.what());
    }
    if (!file.is_object()) {
        throw std::runtime_error("the file is not a JSON object");
    }
    const auto codeField = file.find("code");
    // Catches a file saved under another language's name: fr.json must itself say "fr".
    if (codeField == file.end() || !codeField->is_string() || codeField->get_ref<const std::string&>() != code) {
        throw std::runtime_error("\"code\" is not \"" + std::string(code) + "\"");
    }
    const auto termsField = file.find("terms");
    if (termsField == file.end() || !termsField->is_object()) {
        throw std::runtime_error("\"terms\" is missing or not an object");
    }
    if (termsField->size() > LocalizationManager::MaxTerms) {
        throw std::runtime_error("more than " + std::to_string(LocalizationManager::MaxTerms) + " terms");
    }
    Terms terms;
    for (const auto& [term, value] : termsField->items()) {
        if (term.empty() || term.size() > LocalizationManager::MaxTermLength) {
            throw std::runtime_error("a term name is empty or longer than " +
                                     std::to_string(LocalizationManager::MaxTermLength) + " bytes");
        }
        if (!value.is_string()) {
            throw std::runtime_error("term '" + term + "' is not a text");
        }
        const auto& translation = value.get_ref<const std::string&>();
        if (translation.size() > LocalizationManager::MaxTextLength) {
            refused.push_back("term '" + term + "' is " + std::to_string(translation.size()) + " bytes, longer than " +
                              std::to_string(LocalizationManager::MaxTextLength) + "; it is left out");
            continue;
        }
        terms.emplace(term, translation);
    }
    return terms;
}

// Reads the language's term file into the cache; false with the cause in `error`.
bool Load(State& state, const LocalizationManager::Language& language, std::string& error)
{
    // Also true for the empty English table that Select adds after a failure, so that file is not
    // tried again before Reset.
    if (state.loaded.contains(language.code)) {
        return true;
    }
    const FileSystem::PathResult content = Paths::ContentDir();
    if (!content) {
        error = "no content folder: " + content.error;
        return false;
    }
    const FileSystem::PathResult path =
        FileSystem::ResolveInside(content.path, "localization/" + std::string(language.code) + ".json");
    if (!path) {
        error = path.error;
        return false;
    }
    const FileSystem::ReadResult read = FileSystem::ReadFile(path.path, LocalizationManager::MaxFileBytes);
    if (!read) {
        error = "term file " + FileSystem::Quote(path.path) + ": " + read.error;
        return false;
    }
    std::vector<std::string> refused;
    try {
        // ParseTerms runs before the insertion, so when it throws, the cache is unchanged and a
        // later call can try the file again.
        state.loaded.emplace(std::string(language.code), ParseTerms(read.text, language.code, refused));
    } catch (const std::exception& problem) {
        error = "term file " + FileSystem::Quote(path.path) + " cannot be used: " + problem.what();
        return false;
    }
    // These do not make the load fail; the terms left out behave like unknown ones.
    for (const std::string& problem : refused) {
        Log::Error("localization: term file " + FileSystem::Quote(path.path) + ": " + problem);
    }
    return true;
}

// Makes the language current, falling back to English when its file cannot be used.
bool Select(State& state, const LocalizationManager::Language& language)
{
    std::string error;
    if (Load(state, language, error)) {
        state.current = &language;
        return true;
    }
    state.current = kEnglish;
    if (&language != kEnglish) {
        Log::Error("localization: " + std::string(language.name) + ": " + error + "; using English");
        // Reuses `error`, so the message below gives the English failure and not that of the
        // language asked for, which is already logged.
        if (Load(state, *kEnglish, error)) {
            return false;
        }
    }
    Log::Error("localization: English: " + error + "; every term stands for itself");
    // With an empty table in place lookups simply miss, and Translate gives back the term.
    state.loaded.emplace(std::string(kEnglish->code), Terms());
    return false;
}

// Entry point for whatever depends on the current language; it may read a term file on the first
// call.
State& Ready()
{
    State& state = Shared();
    if (!state.initialised) {
        // Set before the selection, so that a nested call would not start a second one.
        state.initialised = true;
        const LocalizationManager::Language* first =
            FindByName(LocalizationManager::LanguageFor(SystemInfo::GetSystemLanguage()));
        // The names returned by LanguageFor have to match kLanguages exactly; one that does not
        // ends up as English.
        Select(state, first ? *first : *kEnglish);
    }
    return state;
}

// Saves the map search on each translation. The count is enough to notice changes because `loaded`
// only grows until Reset, which also clears tableLanguage and so forces a new search.
const Terms* CurrentTable(State& state)
{
    if (state.tableLanguage != state.current || state.tableLoadedCount != state.loaded.size()) {
        const auto found = state.loaded.find(state.current->code);
        state.table = found == state.loaded.end() ? nullptr : &found->second;
        state.tableLanguage = state.current;
        state.tableLoadedCount = state.loaded.size();
    }
    return state.table;
}

// Limits names to ASCII letters, digits and underscores, so other text that happens to stand
// between the brackets never reaches a source.
bool IsParameterName(std::string_view name)
{
    if (name.empty() || name.size() > LocalizationManager::MaxParameterNameLength) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

std::span<const LocalizationManager::Language> LocalizationManager::Languages()
{
    // The span views a constant with static lifetime, so callers may keep it.
    return kLanguages;
}

std::string_view LocalizationManager::LanguageFor(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    // One Chinese table exists, so Traditional also maps to it.
    case SystemLanguage::ChineseTraditional: return "Chinese (Simplified)";
    case SystemLanguage::Russian: return "Russian";
    default: return "English";
    }
}

std::string LocalizationManager::CurrentLanguage()
{
    return std::string(Ready().current->name);
}

std::string LocalizationManager::CurrentLanguageCode()
{
    return std::string(Ready().current->code);
}

bool LocalizationManager::SetCurrentLanguage(std::string_view name)
{
    State& state = Ready();
    const Language* language = FindByName(name);
    if (!language) {
        Log::Error("localization: no language named '" + std::string(name) + "'; keeping " +
                   std::string(state.current->name));
        return false;
    }
    const Language* before = state.current;
    const bool ok = Select(state, *language);
    // Compares the outcome, not the request. If French is current and the German file fails,
    // English becomes current: the texts are refreshed although the call returns false. Choosing
    // the current language again refreshes nothing.
    if (state.current != before) {
        LocalizeAll(true);
    }
    return ok;
}

// Gives nullopt for an unknown term, which lets callers tell it from an empty translation. The
// unnamed right-to-left parameters have no effect.
std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term, bool /*fixForRightToLeft*/,
                                                               int /*maxLineLengthForRightToLeft*/,
                                                               bool /*ignoreRightToLeftNumbers*/,
                                                               bool applyParameters)
{
    const Terms* table = CurrentTable(Ready());
    if (!table) {
        return std::nullopt;
    }
    const auto found = table->find(term);
    if (found == table->end()) {
        return std::nullopt;
    }
    // A copy, since filling the placeholders edits the text in place and the table must keep them
    // for the next call.
    std::string text = found->second;
    if (applyParameters) {
        ApplyLocalizationParams(text);
    }
    return text;
}

std::string LocalizationManager::Translate(std::string_view term)
{
    std::optional<std::string> text = GetTranslation(term, true, 0, true, true);
    return text ? std::move(*text) : std::string(term);
}

PluralCategory LocalizationManager::GetPluralType(std::string_view languageCode, std::int64_t number)
{
    return PluralRules::GetPluralType(languageCode, number);
}

void LocalizationManager::ApplyLocalizationParams(std::string& text, ILocalizationParamsManager* first)
{
    // Uses Shared and not Ready: filling placeholders needs no language and so reads no term file.
    const State& state = Shared();
    std::size_t open = text.find("{[");
    if ((state.sources.empty() && !first) || open == std::string::npos) {
        return;
    }
    // Replaced in place: the texts are short, and most values are shorter than their
    // placeholder, so this neither allocates nor copies the text.
    while (open != std::string::npos) {
        const std::size_t close = text.find("]}", open + 2);
        if (close == std::string::npos) {
            break;
        }
        // A view into `text`, valid only until the replace below; the sources are asked before
        // that.
        const std::string_view name(text.data() + open + 2, close - open - 2);
        std::optional<std::string> value;
        if (IsParameterName(name)) {
            value = first ? first->GetParameterValue(name) : std::nullopt;
            for (ILocalizationParamsManager* source : state.sources) {
                // `first` has priority: if it gave a value, the loop ends at once. Otherwise the
                // first registered source with an answer wins.
                if (value || (value = source->GetParameterValue(name))) {
                    break;
                }
            }
        }
        if (value) {
            text.replace(open, close + 2 - open, *value);
            // Continues behind the inserted value, so a placeholder inside a value is not expanded
            // and cannot loop forever. In "Hi {[NAME]}!" open is 3 and close is 9; 8 characters
            // are replaced by "Ann" and the search goes on at 6.
            open = text.find("{[", open + value->size());
        } else {
            // Steps over the opening mark only, so in "{[a {[NAME]}" the inner placeholder is
            // still found after the outer name is refused.
            open = text.find("{[", open + 2);
        }
    }
}

void LocalizationManager::AddParamsManager(ILocalizationParamsManager* source)
{
    auto& sources = Shared().sources;
    // Null and repeated registrations are ignored, so one removal is always enough.
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end()) {
        sources.push_back(source);
    }
}

void LocalizationManager::RemoveParamsManager(ILocalizationParamsManager* source)
{
    auto& sources = Shared().sources;
    // Removing a source that is not registered changes nothing.
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void LocalizationManager::LocalizeAll(bool force)
{
    // Without a running application there are no scene objects to refresh.
    if (!Application::Current()) {
        return;
    }
    for (LocalizedText* text : GameObject::FindObjectsOfType<LocalizedText>()) {
        // Disabled ones catch up when enabled again.
        if (text->IsActiveAndEnabled()) {
            text->OnLocalize(force);
        }
    }
}

std::string LocalizationManager::ToUpper(std::string_view text)
{
    // Upper case depends on the language: the Turkish capital of "i" keeps its dot.
    return TextCase::ToUpper(text, Ready().current->code);
}

void LocalizationManager::Reset()
{
    // Also forgets the parameter sources, which must be registered again. The next call to Ready
    // chooses the system's language anew.
    Shared() = State();
}

} // namespace Brasswick::Engine
