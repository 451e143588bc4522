#pragma once

// Internal to the serializer: the working state of one Archive pass.

#include "platform/serialization/Archive.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/JsonTextWriter.h"
#include "platform/serialization/SerializerLimits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {

class ContentAsset;
class Guid;
class TypeRegistry;

// One open member or element. The field path of an error is built from these, and only when
// there is an error.
struct Archive::Frame {
    std::string_view name;
    std::size_t index;  // npos for a member
    // Reading: the node to go back to. Writing: the containers open when it was entered.
    const JsonDocument::Node* parent;
    std::size_t open;
};

struct Archive::State {
    // Saves and copies name assets by position in the reference list; content files, which
    // are only ever read, by GUID text.
    enum class AssetForm { Position, GuidText };
    using AssetResolver = std::function<std::shared_ptr<ContentAsset>(const Guid&)>;

    const TypeRegistry* types = nullptr;
    SerializerLimits limits;
    AssetForm assetForm = AssetForm::Position;

    std::vector<Frame> frames;

    // Writing: the text goes straight out, no tree is built.
    JsonTextWriter writer;
    bool inlineRoot = false;
    // A copy in memory (written and read back at once) rather than a file.
    bool copying = false;  // the root object is written whole even when it is an asset
    std::int64_t nextId = 1;
    std::unordered_map<const Serializable*, std::int64_t> ids;
    // Keeps every written object alive until the pass ends, so a freed temporary cannot be
    // mistaken for a later object allocated at the same address.
    std::vector<std::shared_ptr<Serializable>> written;
    std::unordered_map<const ContentAsset*, std::size_t> assetPositions;
    std::vector<std::shared_ptr<ContentAsset>>* referencesOut = nullptr;

    // Reading.
    const JsonDocument* document = nullptr;
    const JsonDocument::Node* node = nullptr;
    std::unordered_map<std::int64_t, std::shared_ptr<Serializable>> objects;
    std::span<const std::shared_ptr<ContentAsset>> referencesIn;
    AssetResolver resolver;
    // GUID references that could not be resolved (content files): kept as messages, the field
    // stays null and reading goes on.
    std::vector<std::string>* unresolved = nullptr;
    // Values a record took in a held form, each with its field path; null: they go to the log.
    std::vector<std::string>* warnings = nullptr;
    // Faults a record passed over so the rest could be read (Archive::Error); null: the log.
    std::vector<std::string>* errors = nullptr;

    bool NonFiniteAllowed() const { return copying || limits.nonFiniteNumbers; }

    std::string Path() const;
};

// Thrown inside a pass and turned into a SerializeResult at the Serializer's boundary.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Brasswick::Engine
