#include "platform/serialization/Serializer.h"

#include "platform/serialization/ArchiveState.h"

#include <exception>

namespace Brasswick::Engine {

using nlohmann::json;

namespace {

// Depth of nested arrays and objects, checked before the parser builds anything, so a hostile
// document cannot exhaust the stack or memory through nesting.
bool WithinDepth(std::string_view text, int maxDepth, std::size_t& where)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                where = i;
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

template <class F>
SerializeResult Guarded(F&& run)
{
    try {
        run();
        return SerializeResult::Success();
    } catch (const std::bad_alloc&) {
        return SerializeResult::Failure("out of memory");
    } catch (const std::exception& error) {
        return SerializeResult::Failure(error.what());
    } catch (...) {
        return SerializeResult::Failure("unknown error");
    }
}

} // namespace

Serializer::Serializer(const TypeRegistry& types, SerializerLimits limits) : types(&types), limits(limits) {}

std::unique_ptr<Archive::State> Serializer::NewState(json& document) const
{
    auto state = std::make_unique<Archive::State>();
    state->types = types;
    state->limits = limits;
    state->node = &document;
    return state;
}

void Serializer::MarkInlineRoot(Archive& archive)
{
    archive.state->inlineRoot = true;
}

SerializeResult Serializer::Parse(std::string_view text, json& out) const
{
    if (text.size() > limits.maxInputBytes) {
        return SerializeResult::Failure("input of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                        std::to_string(limits.maxInputBytes));
    }
    std::size_t where = 0;
    if (!WithinDepth(text, limits.maxDepth, where)) {
        return SerializeResult::Failure("nesting deeper than " + std::to_string(limits.maxDepth) + " at byte " +
                                        std::to_string(where));
    }
    return Guarded([&] { out = json::parse(text.begin(), text.end()); });
}

SerializeResult Serializer::Write(const Body& body, SerializedData& out) const
{
    SerializedData result;
    json document;
    auto state = NewState(document);
    state->referencesOut = &result.references;
    Archive archive(true, std::move(state));
    SerializeResult outcome = Guarded([&] {
        body(archive);
        result.json = document.dump();
    });
    if (outcome.ok) out = std::move(result);
    return outcome;
}

SerializeResult Serializer::Read(std::string_view text, std::span<const std::shared_ptr<ContentAsset>> references,
                                 const Body& body) const
{
    json document;
    SerializeResult parsed = Parse(text, document);
    if (!parsed.ok) return SerializeResult::Failure("malformed JSON: " + parsed.error);
    auto state = NewState(document);
    state->referencesIn = references;
    Archive archive(false, std::move(state));
    return Guarded([&] { body(archive); });
}

SerializeResult Serializer::CopyThrough(const Body& write, const Body& read) const
{
    std::vector<std::shared_ptr<ContentAsset>> references;
    json document;
    {
        auto state = NewState(document);
        state->referencesOut = &references;
        Archive archive(true, std::move(state));
        SerializeResult written = Guarded([&] { write(archive); });
        if (!written.ok) return written;
    }
    auto state = NewState(document);
    state->referencesIn = references;
    Archive archive(false, std::move(state));
    return Guarded([&] { read(archive); });
}

SerializeResult Serializer::ReadFields(json& object, Serializable& target, const AssetResolver& resolver,
                                       std::vector<std::string>& unresolved) const
{
    auto state = NewState(object);
    state->assetForm = Archive::State::AssetForm::GuidText;
    state->resolver = resolver;
    state->unresolved = &unresolved;
    Archive archive(false, std::move(state));
    return Guarded([&] {
        archive.BeginRecord();
        target.Serialize(archive);
        target.OnAfterDeserialize();
    });
}

} // namespace Brasswick::Engine
