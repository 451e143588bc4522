#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class ContentAsset;

// Typed, checked access to the "fields" object of a component in a scene or template file.
// A missing field gives the fallback; a field of the wrong type throws ContentError naming
// the file, the object, the component and the field.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string context);
    // Under a context kept elsewhere for longer than the reader (a template's prototype), so
    // it is not copied for each reading.
    FieldReader(const nlohmann::json& fields, const std::string* lastingContext);
    FieldReader(const FieldReader& other);
    FieldReader& operator=(const FieldReader&) = delete;

    bool Has(std::string_view name) const;
    bool GetBool(std::string_view name, bool fallback) const;
    int GetInt(std::string_view name, int fallback) const;
    float GetFloat(std::string_view name, float fallback) const;
    std::string GetString(std::string_view name, std::string fallback) const;
    // A [x, y, z] array of numbers.
    glm::vec3 GetVec3(std::string_view name, glm::vec3 fallback) const;
    // A list of strings (template paths, material names).
    std::vector<std::string> GetStringList(std::string_view name) const;

    // A content asset named by its GUID text, found in ContentRegistry::Current(). Null for a
    // missing field or null; an unknown GUID, or no current registry, is logged as an error
    // and reads as null. A malformed GUID, or an asset of another type than T, throws.
    std::shared_ptr<ContentAsset> GetAsset(std::string_view name) const;
    std::vector<std::shared_ptr<ContentAsset>> GetAssetList(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view name) const
    {
        return Cast<T>(name, GetAsset(name));
    }
    // Null entries (unknown GUIDs, nulls) are kept, so positions match the file.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAssetList(std::string_view name) const
    {
        std::vector<std::shared_ptr<T>> result;
        for (auto& asset : GetAssetList(name)) result.push_back(Cast<T>(name, std::move(asset)));
        return result;
    }
    // One GUID text (or null) found anywhere in the fields, for components that walk nested
    // data themselves; `name` is the field reported on failure.
    std::shared_ptr<ContentAsset> ResolveAsset(const nlohmann::json& value, std::string_view name) const;
    template <class T>
    std::shared_ptr<T> ResolveAsset(const nlohmann::json& value, std::string_view name) const
    {
        return Cast<T>(name, ResolveAsset(value, name));
    }

    // The object under `name` as a reader of its own, whose errors name this field too; none
    // for a missing field or null. Anything else than an object throws.
    std::optional<FieldReader> Nested(std::string_view name) const;

    // The whole fields object, for a component with nested data it checks itself.
    const nlohmann::json& Json() const { return fields; }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    // A template path read from `name` must name a template file of the current application's
    // content; otherwise the load fails naming the field and the path. Without an application
    // (a bare reader in a unit test) nothing is checked.
    void RequireTemplate(std::string_view name, const std::string& path) const;

    // Where these fields come from (file and object), as errors name it; for reports that do
    // not stop the load.
    const std::string& Context() const { return *context; }

private:
    template <class T>
    std::shared_ptr<T> Cast(std::string_view name, std::shared_ptr<ContentAsset> asset) const
    {
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) FailWrongAsset(name, *asset);
        return typed;
    }
    [[noreturn]] void FailWrongAsset(std::string_view name, const ContentAsset& asset) const;

    const nlohmann::json* Find(std::string_view name) const;

    const nlohmann::json& fields;
    std::string ownContext;
    // ownContext, or the lasting context.
    const std::string* context;
};

} // namespace Brasswick::Engine
