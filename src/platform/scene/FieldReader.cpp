/*
 * Reads typed values from one JSON object and reports a value of the wrong kind as a ContentError
 * that starts with the reader's context. The getters look a field up through Find, which tells a
 * missing field from a present one. Asset fields end in ResolveAsset, where malformed text stops
 * the load but a GUID that is not found is only logged. A reader keeps a reference to the JSON,
 * which must therefore outlive it, its copies and its nested readers.
 */
#include "platform/scene/FieldReader.h"

#include "platform/content/ContentAsset.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/ContentError.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>

namespace Brasswick::Engine {

FieldReader::FieldReader(const nlohmann::json& fields, std::string context)
    : fields(fields), ownContext(std::move(context)), context(&ownContext)
{
}

// A null lastingContext falls back to the reader's own context, which is empty here.
FieldReader::FieldReader(const nlohmann::json& fields, const std::string* lastingContext)
    : fields(fields), context(lastingContext ? lastingContext : &ownContext)
{
}

// A copy of a reader that uses its own context must point at its own string, not at the other's.
// Nested depends on this: it copies a temporary reader into the optional, and the temporary's
// string is gone once it returns.
FieldReader::FieldReader(const FieldReader& other)
    : fields(other.fields), ownContext(other.ownContext),
      context(other.context == &other.ownContext ? &ownContext : other.context)
{
}

const nlohmann::json* FieldReader::Find(std::string_view name) const
{
    // Anything but an object counts as having no fields, so the getters give their fallbacks.
    if (!fields.is_object()) {
        return nullptr;
    }
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &*it;
}

void FieldReader::Fail(std::string_view name, std::string_view problem) const
{
    throw ContentError(*context + ": field '" + std::string(name) + "': " + std::string(problem));
}

// True also for a field that is present but null; GetBool, GetInt and the other plain getters
// refuse such a field instead of using the fallback.
bool FieldReader::Has(std::string_view name) const
{
    return Find(name) != nullptr;
}

bool FieldReader::GetBool(std::string_view name, bool fallback) const
{
    const nlohmann::json* value = Find(name);
    if (!value) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(name, "expected true or false");
    }
    return value->get<bool>();
}

int FieldReader::GetInt(std::string_view name, int fallback) const
{
    const nlohmann::json* value = Find(name);
    if (!value) {
        return fallback;
    }
    // Goes by how the number is stored: 3 passes, 3.0 is a floating-point value and fails.
    if (!value->is_number_integer()) {
        Fail(name, "expected a whole number");
    }
    auto wide = value->get<long long>();
    // Large unsigned values need their own test, because they wrap in the signed type:
    // 18446744073709551615 reads as -1 in `wide` and would pass the range check below.
    if (value->is_number_unsigned() && value->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
        Fail(name, "out of range");
    }
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(name, "out of range");
    }
    return static_cast<int>(wide);
}

float FieldReader::GetFloat(std::string_view name, float fallback) const
{
    const nlohmann::json* value = Find(name);
    if (!value) {
        return fallback;
    }
    if (!value->is_number()) {
        Fail(name, "expected a number");
    }
    double number = value->get<double>();
    // Tested while still a double: 1e39 is finite there but above the largest float, about 3.4e38,
    // and casting it would be undefined.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        Fail(name, "number out of range");
    }
    return static_cast<float>(number);
}

std::string FieldReader::GetString(std::string_view name, std::string fallback) const
{
    const nlohmann::json* value = Find(name);
    if (!value) {
        return fallback;
    }
    if (!value->is_string()) {
        Fail(name, "expected a string");
    }
    return value->get<std::string>();
}

glm::vec3 FieldReader::GetVec3(std::string_view name, glm::vec3 fallback) const
{
    const nlohmann::json* value = Find(name);
    if (!value) {
        return fallback;
    }
    if (!value->is_array() || value->size() != 3) {
        Fail(name, "expected [x, y, z]");
    }
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        const auto& item = (*value)[static_cast<std::size_t>(i)];
        if (!item.is_number() || !std::isfinite(item.get<double>())) {
            Fail(name, "expected [x, y, z] of finite numbers");
        }
        result[i] = item.get<float>();
    }
    return result;
}

std::vector<std::string> FieldReader::GetStringList(std::string_view name) const
{
    std::vector<std::string> result;
    const nlohmann::json* value = Find(name);
    // A missing list and an empty one look the same to the caller; Has tells them apart.
    if (!value) return result;
    if (!value->is_array()) Fail(name, "expected a list of strings");
    for (const auto& item : *value) {
        if (!item.is_string()) Fail(name, "expected a list of strings");
        result.push_back(item.get<std::string>());
    }
    return result;
}

std::optional<FieldReader> FieldReader::Nested(std::string_view name) const
{
    const nlohmann::json* value = Find(name);
    if (!value || value->is_null()) return std::nullopt;
    if (!value->is_object()) Fail(name, "expected an object of fields");
    // The contexts add up, so a failure inside reads like "<context>: field 'light': field
    // 'range': expected a number".
    return FieldReader(*value, *context + ": field '" + std::string(name) + "'");
}

std::shared_ptr<ContentAsset> FieldReader::ResolveAsset(const nlohmann::json& value, std::string_view name) const
{
    if (value.is_null()) return nullptr;
    Guid guid;
    // The type test has to come first, since get<std::string>() throws the JSON library's own
    // exception on a value that is not a string.
    if (!value.is_string() || !Guid::TryParse(value.get<std::string>(), guid)) {
        Fail(name, "expected the GUID text of a content asset");
    }
    const ContentRegistry* content = ContentRegistry::Current();
    if (!content) {
        Log::Error(*context + ": field '" + std::string(name) + "': no content is loaded to find asset "
                   + value.get<std::string>() + " in");
        return nullptr;
    }
    auto asset = content->Find(guid);
    if (!asset) {
        Log::Error(*context + ": field '" + std::string(name) + "': no content asset has GUID "
                   + value.get<std::string>());
    }
    return asset;
}

std::shared_ptr<ContentAsset> FieldReader::GetAsset(std::string_view name) const
{
    const nlohmann::json* value = Find(name);
    return value ? ResolveAsset(*value, name) : nullptr;
}

std::vector<std::shared_ptr<ContentAsset>> FieldReader::GetAssetList(std::string_view name) const
{
    std::vector<std::shared_ptr<ContentAsset>> result;
    const nlohmann::json* value = Find(name);
    if (!value) return result;
    if (!value->is_array()) Fail(name, "expected a list of asset GUIDs");
    for (const auto& item : *value) result.push_back(ResolveAsset(item, name));
    return result;
}

// Called by the Cast template when an asset is there but has another type. It is defined here
// because the header only forward-declares ContentAsset.
void FieldReader::FailWrongAsset(std::string_view name, const ContentAsset& asset) const
{
    Fail(name, "asset '" + asset.name + "' is a " + std::string(asset.TypeName()) + ", which does not fit here");
}

void FieldReader::RequireTemplate(std::string_view name, const std::string& path) const
{
    Application* app = Application::Current();
    if (!app) return;
    // The problem comes back as text, so Fail can put the context and the field name in front of
    // it.
    if (const std::string problem = ContentFile::TemplateProblem(app->Scenes().ContentRoot(), path); !problem.empty()) {
        Fail(name, problem);
    }
}

} // namespace Brasswick::Engine
