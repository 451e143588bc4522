/*
 * Keeps a label's text in step with its term, its own parameters and the current language. While
 * active, the setters store their value and force OnLocalize, which looks the term up, fills the
 * placeholders with this object as the first source, and hands the result to the target on the
 * same scene object. The stored language code ends an unforced pass early, so a changed term or
 * parameter needs a forced one.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/localization/ITextTarget.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Brasswick::Engine {

void LocalizedText::SetTerm(std::string value)
{
    term = std::move(value);
    if (IsActiveAndEnabled()) {
        OnLocalize(true);
    }
}

void LocalizedText::SetParameter(std::string_view name, std::string value)
{
    auto found = std::find_if(parameters.begin(), parameters.end(), [&](const auto& entry) { return entry.first == name; });
    if (found == parameters.end()) {
        parameters.emplace_back(std::string(name), std::move(value));
    } else {
        found->second = std::move(value);
    }
    if (IsActiveAndEnabled()) {
        OnLocalize(true);
    }
}

void LocalizedText::OnLocalize(bool force)
{
    const std::string code = LocalizationManager::CurrentLanguageCode();
    if (!force && code == translatedIn) {
        return;
    }
    translatedIn = code;
    std::optional<std::string> translation = LocalizationManager::GetTranslation(term);
    text = translation ? std::move(*translation) : term;
    // The optional still counts as holding a value after its string was moved out, so this test
    // stays valid. A term shown for itself gets no parameters filled in.
    if (translation) {
        LocalizationManager::ApplyLocalizationParams(text, this);
    }
    // Without an object or a target, the translation is still kept in `text`.
    if (GameObject* object = GetGameObject()) {
        if (auto* target = object->GetComponent<ITextTarget>()) {
            target->SetLocalizedText(text);
        }
    }
}

std::optional<std::string> LocalizedText::GetParameterValue(std::string_view name)
{
    for (const auto& [own, value] : parameters) {
        if (own == name) {
            return value;
        }
    }
    return std::nullopt;
}

void LocalizedText::LoadFields(const FieldReader& fields)
{
    term = fields.GetString("term", term);
    if (!fields.Has("parameters")) {
        return;
    }
    const nlohmann::json& list = fields.Json().at("parameters");
    if (!list.is_object()) {
        fields.Fail("parameters", "must be an object of name to text");
    }
    for (const auto& [name, value] : list.items()) {
        if (!value.is_string()) {
            fields.Fail("parameters", "'" + name + "' is not a text");
        }
        // Merges by name: parameters the fields do not mention keep their values.
        SetParameter(name, value.get<std::string>());
    }
}

} // namespace Brasswick::Engine
