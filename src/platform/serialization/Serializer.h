#pragma once

#include "platform/serialization/Archive.h"
#include "platform/serialization/SerializeResult.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/SerializerLimits.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

class ContentAsset;
class Guid;
class TypeRegistry;

// Writes and reads object graphs as JSON text. The root may be a record held by value or a
// std::shared_ptr to a polymorphic record. Within one call an object reached by several
// std::shared_ptr is written once and read back as one object; nothing is shared between
// calls. Content assets reached from the root are not written inline: they go to the
// external reference list, by position. No exception leaves these calls.
class Serializer {
public:
    using AssetResolver = std::function<std::shared_ptr<ContentAsset>(const Guid&)>;

    explicit Serializer(const TypeRegistry& types, SerializerLimits limits = {});

    const TypeRegistry& Types() const { return *types; }
    const SerializerLimits& Limits() const { return limits; }

    template <class T>
    SerializeResult Serialize(T& root, SerializedData& out) const
    {
        return Write([&root](Archive& archive) { WriteRoot(archive, root); }, out);
    }

    // `references` is the list returned with the text; a position outside it is an error, a
    // null entry reads as a null field. On failure `out` is left unchanged.
    template <class T>
    SerializeResult Deserialize(std::string_view json, std::span<const std::shared_ptr<ContentAsset>> references,
                                T& out) const
    {
        T result{};
        SerializeResult outcome = Read(json, references, [&result](Archive& archive) { archive.Value(result); });
        if (outcome.ok) out = std::move(result);
        return outcome;
    }

    // A deep copy made by writing and reading back: every object reached is copied, content
    // assets stay the same assets. Sharing inside the source is kept in the copy.
    template <class T>
    SerializeResult Copy(T& source, T& copy) const
    {
        T result{};
        SerializeResult outcome = CopyThrough([&source](Archive& archive) { WriteRoot(archive, source); },
                                              [&result](Archive& archive) { archive.Value(result); });
        if (outcome.ok) copy = std::move(result);
        return outcome;
    }

    // For loaders that parse documents themselves (the content registry). Parses under the
    // size and depth limits.
    SerializeResult Parse(std::string_view json, nlohmann::json& out) const;
    // Reads the fields of `object` into `target` (then its after-read hook). Content assets are
    // given as GUID texts and looked up through `resolver`; a GUID that does not resolve leaves
    // its field null and is reported in `unresolved` with the field path, and reading goes on.
    // Values the records held in another form (Archive::Warn) go to `warnings` when given, and
    // faults they passed over (Archive::Error) to `errors`.
    SerializeResult ReadFields(nlohmann::json& object, Serializable& target, const AssetResolver& resolver,
                               std::vector<std::string>& unresolved,
                               std::vector<std::string>* warnings = nullptr,
                               std::vector<std::string>* errors = nullptr) const;

private:
    using Body = std::function<void(Archive&)>;

    template <class T>
    static void WriteRoot(Archive& archive, T& root)
    {
        if constexpr (requires { typename T::element_type; }) MarkInlineRoot(archive);
        archive.Value(root);
    }
    static void MarkInlineRoot(Archive& archive);

    std::unique_ptr<Archive::State> NewState() const;
    // The size and depth bounds, checked on the text before anything is parsed.
    SerializeResult CheckLimits(std::string_view json) const;
    SerializeResult Write(const Body& body, SerializedData& out, bool copying = false) const;
    SerializeResult Read(std::string_view json, std::span<const std::shared_ptr<ContentAsset>> references,
                         const Body& body) const;
    SerializeResult CopyThrough(const Body& write, const Body& read) const;

    const TypeRegistry* types;
    SerializerLimits limits;
};

} // namespace Brasswick::Engine
