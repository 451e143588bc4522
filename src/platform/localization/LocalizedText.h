#pragma once

#include "platform/localization/ILocalizationParamsManager.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

// A translated text on a scene object: its term, its own "{[NAME]}" parameters, and the
// global parameters, written to the ITextTarget of the same object (the label). It translates
// when enabled (one pass: an inserted value is never searched again) and whenever the language changes (LocalizationManager::LocalizeAll); a
// missing term shows the term itself.
//
// Scene fields: "term" (text) and "parameters" (an object of name → text).
class LocalizedText : public Component, public ILocalizationParamsManager {
public:
    static constexpr const char* TypeName = "LocalizedText";

    const std::string& Term() const { return term; }
    // Translates again at once when active.
    void SetTerm(std::string value);
    // Adds or replaces one of its parameters; translates again at once when active.
    void SetParameter(std::string_view name, std::string value);

    // Translates and writes the target; unless forced, only when the language changed since
    // the last time.
    void OnLocalize(bool force = false);
    // The last translation.
    const std::string& Text() const { return text; }

    void LoadFields(const FieldReader& fields) override;
    // Its own parameters, asked before the global ones.
    std::optional<std::string> GetParameterValue(std::string_view name) override;

protected:
    void OnEnable() override { OnLocalize(false); }

private:
    std::string term;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string text;
    // The language code of the last translation; empty before the first.
    std::string translatedIn;
};

} // namespace Brasswick::Engine
