/*
 * Turns object graphs into JSON text and back by running a caller's callback against an Archive
 * whose state is set up here for one call. Writing fills a local result and hands it over on
 * success; reading checks size and nesting, parses the text into a document and points the archive
 * at its root. Copying chains the two, and ReadFields takes an already parsed tree and finds
 * assets by GUID instead of by position. Exceptions thrown while parsing or running a body become
 * failed results, so callers check the result rather than catch.
 */
#include "platform/serialization/Serializer.h"

#include "platform/serialization/ArchiveState.h"
#include "platform/serialization/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace Brasswick::Engine {

using nlohmann::json;

namespace {

// Depth of nested arrays and objects, checked before the parser builds anything, so a hostile
// document cannot exhaust the stack or memory through nesting.
bool WithinDepth(std::string_view text, int maxDepth, std::size_t& where)
{
    // Counts brackets outside strings in one pass, with no recursion. With maxDepth 2, "[[[" fails
    // at the third bracket: depth becomes 3 and where is 2. Brackets that do not match are left
    // for the parser to refuse.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and a
            // bracket after it is not counted.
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
    // bad_alloc derives from std::exception, so its handler has to come first to be reached.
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

std::unique_ptr<Archive::State> Serializer::NewState() const
{
    auto state = std::make_unique<Archive::State>();
    state->types = types;
    state->limits = limits;
    return state;
}

void Serializer::MarkInlineRoot(Archive& archive)
{
    // Has to be set before archive.Value(root) runs, as WriteRoot does for a root with an
    // element_type, such as a shared_ptr.
    archive.state->inlineRoot = true;
}

SerializeResult Serializer::CheckLimits(std::string_view text) const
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
    return SerializeResult::Success();
}

SerializeResult Serializer::Parse(std::string_view text, json& out) const
{
    if (SerializeResult checked = CheckLimits(text); !checked.ok) return checked;
    return Guarded([&] { out = json::parse(text.begin(), text.end()); });
}

SerializeResult Serializer::Write(const Body& body, SerializedData& out, bool copying) const
{
    SerializedData result;
    auto state = NewState();
    state->copying = copying;
    // Points into the local result, so assets collected before a failure are dropped with it and
    // out keeps its old contents.
    state->referencesOut = &result.references;
    Archive archive(true, std::move(state));
    SerializeResult outcome = Guarded([&] {
        body(archive);
        result.json = archive.state->writer.Finish();
    });
    if (outcome.ok) out = std::move(result);
    return outcome;
}

SerializeResult Serializer::Read(std::string_view text, std::span<const std::shared_ptr<ContentAsset>> references,
                                 const Body& body) const
{
    SerializeResult checked = CheckLimits(text);
    if (!checked.ok) return SerializeResult::Failure("malformed JSON: " + checked.error);
    JsonDocument document;
    std::string parseError;
    bool parsed = false;
    // Bad text can surface as a false return or as an exception; both leave parsed false and a
    // cause in parseError.
    if (SerializeResult outcome = Guarded([&] { parsed = document.Parse(text, parseError); }); !outcome.ok) {
        parseError = outcome.error;
    }
    if (!parsed) return SerializeResult::Failure("malformed JSON: " + parseError);
    auto state = NewState();
    // The state keeps a pointer to the local document, which is declared before the archive and
    // therefore destroyed after it.
    state->document = &document;
    state->node = &document.Root();
    state->referencesIn = references;
    Archive archive(false, std::move(state));
    return Guarded([&] { body(archive); });
}

SerializeResult Serializer::CopyThrough(const Body& write, const Body& read) const
{
    SerializedData written;
    if (SerializeResult outcome = Write(write, written, true); !outcome.ok) return outcome;
    // The text was just written under the limits, so it is read back without checking them.
    JsonDocument document;
    std::string parseError;
    bool parsed = false;
    if (SerializeResult outcome = Guarded([&] { parsed = document.Parse(written.json, parseError); }); !outcome.ok) {
        return outcome;
    }
    if (!parsed) return SerializeResult::Failure("malformed JSON: " + parseError);
    auto state = NewState();
    // The write above passed the same flag, so both halves of a copy run in the same mode.
    state->copying = true;
    state->document = &document;
    state->node = &document.Root();
    state->referencesIn = written.references;
    Archive archive(false, std::move(state));
    return Guarded([&] { read(archive); });
}

SerializeResult Serializer::ReadFields(json& object, Serializable& target, const AssetResolver& resolver,
                                       std::vector<std::string>& unresolved,
                                       std::vector<std::string>* warnings,
                                       std::vector<std::string>* errors) const
{
    JsonDocument document;
    if (SerializeResult outcome = Guarded([&] { document.Assign(object); }); !outcome.ok) return outcome;
    auto state = NewState();
    state->document = &document;
    state->node = &document.Root();
    state->assetForm = Archive::State::AssetForm::GuidText;
    state->resolver = resolver;
    state->unresolved = &unresolved;
    state->warnings = warnings;
    state->errors = errors;
    Archive archive(false, std::move(state));
    return Guarded([&] {
        // The target is called directly, not through archive.Value, so the record is opened here.
        // If Serialize throws, the after-read hook does not run.
        archive.BeginRecord();
        target.Serialize(archive);
        target.OnAfterDeserialize();
    });
}

} // namespace Brasswick::Engine
