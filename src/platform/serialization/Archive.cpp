/*
 * Reads and writes object graphs as JSON through one set of calls, with `writing` choosing the
 * direction, so a single Serialize method can serve both. EnterMember and EnterElement push a
 * frame, the Value and Begin calls act on the current place, and Leave pops the frame. When
 * reading, the place is a node of the parsed document; when writing, it is the writer's count of
 * open containers. WriteObject and ReadObject add types, shared references and content assets on
 * top. The frames also supply the path put before messages, and Fail ends the run by throwing.
 */
#include "platform/serialization/Archive.h"

#include "platform/content/ContentAsset.h"
#include "platform/core/Log.h"
#include "platform/serialization/ArchiveState.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/util/Color.h"
#include "platform/util/DateTime.h"
#include "platform/util/Guid.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Brasswick::Engine {

namespace {

using Node = JsonDocument::Node;
using Kind = JsonDocument::Kind;

// Marks a frame as an object member rather than an array element. It is the largest size_t, which
// no real element index reaches.
constexpr std::size_t memberIndex = static_cast<std::size_t>(-1);

// Text taken from a file, made safe to quote in an error message.
std::string Quote(std::string_view text)
{
    constexpr std::size_t maxShown = 64;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
        // Through unsigned char, because where char is signed the bytes from 0x80 up would be
        // negative, pass the `< 0x20` test and turn UTF-8 text into question marks.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += (c < 0x20 || c == 0x7F || c == '"' || c == '\\') ? '?' : static_cast<char>(c);
    }
    if (text.size() > maxShown) out += "...";
    return out + "\"";
}

const char* KindName(const Node& value)
{
    return JsonDocument::KindName(value);
}

// Takes the two integer kinds a node can have and checks the range before narrowing, so the cast
// cannot change the value: 300 read into an unsigned char fails instead of becoming 44. Any other
// kind, null included, is refused. `out` is only assigned once the checks have passed.
template <class I>
void ReadInteger(Archive& archive, const Node& node, I& out)
{
    if (node.kind == Kind::Unsigned) {
        const std::uint64_t u = node.unsignedInteger;
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) archive.Fail("integer out of range");
        out = static_cast<I>(u);
        return;
    }
    if (node.kind == Kind::Integer) {
        const std::int64_t s = node.integer;
        if constexpr (std::is_signed_v<I>) {
            if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                s > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
                archive.Fail("integer out of range");
            }
        } else {
            // The sign needs its own test. For a 64-bit unsigned type, -1 casts to exactly the
            // maximum and would pass the second comparison.
            if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                archive.Fail("integer out of range");
            }
        }
        out = static_cast<I>(s);
        return;
    }
    archive.Fail(std::string("expected an integer, found ") + KindName(node));
}

// Writes a float or double as the save format has it: non-finite values as texts (where they
// are allowed at all); a float as its shortest text read back as a double, so 0.1f is written
// "0.1" rather than "0.10000000149011612", and still reads back to the same float.
void WriteFloat(Archive& archive, const Archive::State& s, JsonTextWriter& writer, double value, bool single)
{
    if (!std::isfinite(value) && !s.NonFiniteAllowed()) archive.Fail("not a finite number");
    if (std::isnan(value)) return writer.String("NaN");
    if (std::isinf(value)) return writer.String(value > 0 ? "Infinity" : "-Infinity");
    if (single) {
        // The shortest text of a float has at most 9 significant digits plus sign, point and
        // exponent, so 32 bytes are enough and the result needs no error check.
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
        std::from_chars(buffer, end, value);
    }
    writer.Double(value);
}

double ReadFloat(Archive& archive, const Archive::State& s, const Node& node, bool single)
{
    const JsonDocument& document = *s.document;
    if (JsonDocument::IsNumber(node)) {
        const double value = JsonDocument::NumberOf(node);
        // Past halfway between the largest float and the next power of two a number rounds to
        // infinity; below that it rounds to a finite float (the largest float itself is written
        // "3.4028235e+38", a little above its exact value).
        constexpr double floatRoundsToInfinity = 0x1.ffffffp+127;
        // The limit itself is refused too, since a tie rounds to even and that is infinity. The
        // negated comparison would also catch a NaN.
        if (single && !(std::abs(value) < floatRoundsToInfinity)) archive.Fail("number out of range for float");
        return value;
    }
    if (node.kind == Kind::String) {
        // Only these three exact spellings count as numbers. Any other text, \"1.5\" included,
        // falls through to the failure at the end.
        const std::string_view text = document.Text(node);
        if (text == "NaN" || text == "Infinity" || text == "-Infinity") {
            if (!s.NonFiniteAllowed()) archive.Fail("not a finite number: " + Quote(text));
            if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
            return text == "Infinity" ? std::numeric_limits<double>::infinity()
                                      : -std::numeric_limits<double>::infinity();
        }
    }
    archive.Fail(std::string("expected a number, found ") + KindName(node));
}

// Writes N floats as a JSON array. Callers run CheckWriteDepth first, since the array is a
// container of its own and nothing here tests the limit.
template <int N, class T>
void WriteFloats(Archive& archive, Archive::State& s, const T* components)
{
    s.writer.BeginArray();
    for (int i = 0; i < N; ++i) {
        s.writer.Element();
        WriteFloat(archive, s, s.writer, components[i], true);
    }
    // The count includes the array opened above, so going back by one closes that array and
    // nothing outside it.
    s.writer.CloseTo(s.writer.OpenContainers() - 1);
}

// Needs exactly N entries; a shorter or longer array is refused before anything is stored. The
// numbers are then stored one at a time, so a failure at the third leaves the first two already
// changed in the target.
template <int N, class T>
void ReadFloats(Archive& archive, const Archive::State& s, T* components)
{
    const Node& node = *s.node;
    if (node.kind != Kind::Array || node.children.count != N) {
        archive.Fail("expected an array of " + std::to_string(N) + " numbers");
    }
    for (int i = 0; i < N; ++i) {
        components[i] = static_cast<T>(ReadFloat(archive, s, *s.document->Child(node, i), true));
    }
}

template <int N>
void WriteInts(Archive::State& s, const int* components)
{
    s.writer.BeginArray();
    for (int i = 0; i < N; ++i) {
        s.writer.Element();
        s.writer.Integer(components[i]);
    }
    s.writer.CloseTo(s.writer.OpenContainers() - 1);
}

template <int N>
void ReadInts(Archive& archive, const Archive::State& s, int* components)
{
    const Node& node = *s.node;
    if (node.kind != Kind::Array || node.children.count != N) {
        archive.Fail("expected an array of " + std::to_string(N) + " integers");
    }
    for (int i = 0; i < N; ++i) ReadInteger(archive, *s.document->Child(node, i), components[i]);
}

} // namespace

// Builds the place of the current value from the open frames, outermost first. Frames for member
// units, element 3 and member name give units[3].name. With no frame open the result is empty, and
// messages then go out without a prefix.
std::string Archive::State::Path() const
{
    std::string path;
    for (const Frame& frame : frames) {
        if (frame.index == memberIndex) {
            if (!path.empty()) path += '.';
            path += frame.name;
        } else {
            path += '[' + std::to_string(frame.index) + ']';
        }
    }
    return path;
}

Archive::Archive(bool writing, std::unique_ptr<State> state) : writing(writing), state(std::move(state)) {}

Archive::~Archive() = default;

bool Archive::ReadsContentFile() const
{
    return !writing && state->assetForm == State::AssetForm::GuidText;
}

// Reports and returns, so the read or write goes on. The message goes to the caller's list if
// there is one and to the log otherwise; Error works the same way.
void Archive::Warn(std::string_view message)
{
    const std::string path = state->Path();
    std::string text = path.empty() ? std::string(message) : path + ": " + std::string(message);
    if (state->warnings) {
        state->warnings->push_back(std::move(text));
    } else {
        Log::Warning(text);
    }
}

void Archive::Error(std::string_view message)
{
    const std::string path = state->Path();
    std::string text = path.empty() ? std::string(message) : path + ": " + std::string(message);
    if (state->errors) {
        state->errors->push_back(std::move(text));
    } else {
        Log::Error(text);
    }
}

// Does not return. The range and kind checks in this code have no `return` after a failure and
// count on the exception to keep the following casts and lookups from running.
void Archive::Fail(std::string_view message)
{
    const std::string path = state->Path();
    throw ArchiveError(path.empty() ? std::string(message) : path + ": " + std::string(message));
}

// Call Leave only after a true result: on false no frame was pushed, and Leave would drop the
// enclosing one. Writing gives true or throws. Reading gives false when the member is absent or
// the current node is not an object, so the caller's field keeps its value. A member holding null
// is still entered.
bool Archive::EnterMember(std::string_view name)
{
    State& s = *state;
    if (writing) {
        // WriteObject puts $type and $id into the same JSON object as the fields, so a field with
        // such a name could be mistaken for one of them.
        if (!name.empty() && name.front() == '$') Fail("field names starting with '$' are reserved: " + std::string(name));
        // The container count is taken before the member starts, so Leave can go back to this
        // level whatever was opened inside.
        s.frames.push_back({name, memberIndex, nullptr, s.writer.OpenContainers()});
        s.writer.Member(name);
        return true;
    }
    const Node& parent = *s.node;
    if (parent.kind != Kind::Object) return false;
    const Node* member = s.document->Member(parent, name);
    if (member == nullptr) return false;
    s.frames.push_back({name, memberIndex, &parent, 0});
    s.node = member;
    return true;
}

// Looks without moving: no frame is pushed and no Leave is due. Unlike EnterMember it treats a
// null member as absent, and it is false throughout writing.
bool Archive::Names(std::string_view name) const
{
    if (writing) return false;
    const Node& parent = *state->node;
    if (parent.kind != Kind::Object) return false;
    const Node* member = state->document->Member(parent, name);
    return member != nullptr && member->kind != Kind::Null;
}

// When reading, keep the index below the count BeginArray returned, as no check is made here. When
// writing, elements land in call order and the index only serves the path in messages.
void Archive::EnterElement(std::size_t index)
{
    State& s = *state;
    if (writing) {
        s.frames.push_back({{}, index, nullptr, s.writer.OpenContainers()});
        s.writer.Element();
        return;
    }
    const Node& parent = *s.node;
    s.frames.push_back({{}, index, &parent, 0});
    s.node = s.document->Child(parent, index);
}

// Closes whatever was opened since the matching Enter call, which is why BeginRecord and
// BeginArray have no End counterpart. Each successful Enter needs exactly one Leave, or later
// values land at the wrong level.
void Archive::Leave()
{
    State& s = *state;
    const Frame& frame = s.frames.back();
    if (writing) {
        s.writer.CloseTo(frame.open);
    } else {
        s.node = frame.parent;
    }
    // Popped last, because `frame` refers into this vector.
    s.frames.pop_back();
}

// Runs before a container is opened, so the limit is hit before the writer goes deeper. With a
// maxDepth of 1 the root container passes (0 + 1), and one inside a single frame fails (1 + 1).
void Archive::CheckWriteDepth()
{
    // The container about to be written sits inside one container per open frame.
    if (static_cast<int>(state->frames.size()) + 1 > state->limits.maxDepth) Fail("nesting deeper than the limit");
}

void Archive::BeginRecord()
{
    if (writing) {
        CheckWriteDepth();
        state->writer.BeginObject();
    } else if (state->node->kind != Kind::Object) {
        Fail(std::string("expected an object, found ") + KindName(*state->node));
    }
}

// Returns the number of elements to loop over. Writing hands back the given size; reading ignores
// the argument and returns the count found in the file, so the same loop can serve both
// directions.
std::size_t Archive::BeginArray(std::size_t size)
{
    if (writing) {
        CheckWriteDepth();
        state->writer.BeginArray();
        return size;
    }
    const Node& node = *state->node;
    if (node.kind != Kind::Array) Fail(std::string("expected an array, found ") + KindName(node));
    return node.children.count;
}

void Archive::Value(bool& value)
{
    if (writing) {
        state->writer.Bool(value);
        return;
    }
    const Node& node = *state->node;
    if (node.kind != Kind::Boolean) Fail(std::string("expected a boolean, found ") + KindName(node));
    value = node.boolean;
}

// Defined for the built-in types rather than the fixed-width names, because std::int64_t is long
// on some platforms and long long on others. With one overload for each, every alias finds an
// exact match. Writing widens to 64 bits, which loses nothing; reading checks the range.
#define BRASSWICK_ARCHIVE_INTEGER(TYPE)                                   \
    void Archive::Value(TYPE& value)                                      \
    {                                                                     \
        if (!writing) {                                                   \
            ReadInteger(*this, *state->node, value);                      \
        } else if constexpr (std::is_signed_v<TYPE>) {                    \
            state->writer.Integer(static_cast<std::int64_t>(value));      \
        } else {                                                          \
            state->writer.Unsigned(static_cast<std::uint64_t>(value));    \
        }                                                                 \
    }
BRASSWICK_ARCHIVE_INTEGER(signed char)
BRASSWICK_ARCHIVE_INTEGER(short)
BRASSWICK_ARCHIVE_INTEGER(int)
BRASSWICK_ARCHIVE_INTEGER(long)
BRASSWICK_ARCHIVE_INTEGER(long long)
BRASSWICK_ARCHIVE_INTEGER(unsigned char)
BRASSWICK_ARCHIVE_INTEGER(unsigned short)
BRASSWICK_ARCHIVE_INTEGER(unsigned int)
BRASSWICK_ARCHIVE_INTEGER(unsigned long)
BRASSWICK_ARCHIVE_INTEGER(unsigned long long)
#undef BRASSWICK_ARCHIVE_INTEGER

void Archive::Value(float& value)
{
    if (writing) {
        WriteFloat(*this, *state, state->writer, value, true);
    } else {
        // The narrowing cannot overflow, as ReadFloat with `true` has already refused numbers that
        // would round to infinity. Infinities and NaN given as texts carry over unchanged.
        value = static_cast<float>(ReadFloat(*this, *state, *state->node, true));
    }
}

void Archive::Value(double& value)
{
    if (writing) {
        WriteFloat(*this, *state, state->writer, value, false);
    } else {
        value = ReadFloat(*this, *state, *state->node, false);
    }
}

void Archive::Value(std::string& value)
{
    if (writing) {
        state->writer.String(value);
        return;
    }
    const Node& node = *state->node;
    if (node.kind == Kind::String) {
        value.assign(state->document->Text(node));
    } else if (node.kind == Kind::Null) {
        value.clear();  // records written by other tools may hold null texts
    } else {
        Fail(std::string("expected a string, found ") + KindName(node));
    }
}

void Archive::Value(Guid& value)
{
    if (writing) {
        state->writer.String(value.ToString());
        return;
    }
    const Node& node = *state->node;
    if (node.kind != Kind::String || !Guid::TryParse(state->document->Text(node), value)) Fail("expected a GUID text");
}

void Archive::Value(DateTime& value)
{
    if (writing) {
        state->writer.String(value.ToIsoString());
        return;
    }
    const Node& node = *state->node;
    if (node.kind != Kind::String || !DateTime::TryParse(state->document->Text(node), value)) {
        Fail("expected a date \"yyyy-MM-ddTHH:mm:ss.fff\"");
    }
}

// The vector overloads pass the address of the first component and count on x, y, z and w lying
// next to each other in memory. Only writing checks the depth; reading works on a document that is
// already parsed.
void Archive::Value(glm::vec2& value)
{
    if (!writing) return ReadFloats<2>(*this, *state, &value.x);
    CheckWriteDepth();
    WriteFloats<2>(*this, *state, &value.x);
}
void Archive::Value(glm::vec3& value)
{
    if (!writing) return ReadFloats<3>(*this, *state, &value.x);
    CheckWriteDepth();
    WriteFloats<3>(*this, *state, &value.x);
}
void Archive::Value(glm::vec4& value)
{
    if (!writing) return ReadFloats<4>(*this, *state, &value.x);
    CheckWriteDepth();
    WriteFloats<4>(*this, *state, &value.x);
}
void Archive::Value(glm::ivec2& value)
{
    if (!writing) return ReadInts<2>(*this, *state, &value.x);
    CheckWriteDepth();
    WriteInts<2>(*state, &value.x);
}
void Archive::Value(glm::ivec3& value)
{
    if (!writing) return ReadInts<3>(*this, *state, &value.x);
    CheckWriteDepth();
    WriteInts<3>(*state, &value.x);
}

void Archive::Value(glm::quat& value)
{
    // Written x, y, z, w whatever glm's storage order.
    float components[4] = {value.x, value.y, value.z, value.w};
    if (writing) {
        CheckWriteDepth();
        WriteFloats<4>(*this, *state, components);
        return;
    }
    ReadFloats<4>(*this, *state, components);
    // This constructor takes w first, while the array holds x, y, z, w, hence index 3 in front.
    value = glm::quat(components[3], components[0], components[1], components[2]);
}

void Archive::Value(Color& value)
{
    float components[4] = {value.r, value.g, value.b, value.a};
    if (writing) {
        CheckWriteDepth();
        WriteFloats<4>(*this, *state, components);
        return;
    }
    // Read into a local array, so a bad entry leaves the caller's colour untouched.
    ReadFloats<4>(*this, *state, components);
    value = Color{components[0], components[1], components[2], components[3]};
}

// Writes one of four forms: null, an asset marker, a back reference to an object already written,
// or the full object with its type and id. An object shared by two fields appears in full at the
// first, say with $id 5, and as {\"$ref\": 5} at the second, so reading restores one shared
// object.
void Archive::WriteObject(const std::shared_ptr<Serializable>& object)
{
    State& s = *state;
    JsonTextWriter& writer = s.writer;
    if (!object) {
        writer.Null();
        return;
    }
    // A one-member object: {"$asset": n} or {"$ref": id}.
    const auto writeMarker = [&writer](std::string_view name, std::uint64_t value) {
        // `open` is the level outside the marker and `open + 1` the level inside it, so the two
        // CloseTo calls end the member first and then the object.
        const std::size_t open = writer.OpenContainers();
        writer.BeginObject();
        writer.Member(name);
        writer.Unsigned(value);
        writer.CloseTo(open + 1);
        writer.CloseTo(open);
    };
    // The flag lets the root be written in full even if it is a content asset that is normally
    // written as a reference. It is cleared at once so that assets nested in the root still become
    // references.
    const bool root = s.inlineRoot;
    s.inlineRoot = false;
    if (!root) {
        std::shared_ptr<ContentAsset> asset = std::dynamic_pointer_cast<ContentAsset>(object);
        if (asset && asset->WrittenAsReference()) {
            // An asset's number is its index in referencesOut. With two entries in the list a new
            // asset gets 2 and is appended; meeting it again finds the same 2 and adds nothing.
            auto [it, added] = s.assetPositions.try_emplace(asset.get(), s.referencesOut->size());
            // The list owns what it names: a copy read back from it may outlive the registry.
            if (added) s.referencesOut->push_back(ContentAsset::Owning(asset));
            writeMarker("$asset", it->second);
            return;
        }
    }
    // Entered before the fields are written, so a cycle leading back to this object finds it here
    // and ends in a $ref instead of recursing without end.
    auto [it, added] = s.ids.try_emplace(object.get(), s.nextId);
    if (!added) {
        writeMarker("$ref", static_cast<std::uint64_t>(it->second));
        return;
    }
    const std::string* name = s.types->NameOf(*object);
    if (name == nullptr) {
        Fail(std::string("type is not registered with the serializer: ") + typeid(*object).name());
    }
    ++s.nextId;
    // `ids` is keyed by address. If an object were freed during the write and another took its
    // address, the newcomer would come out as a $ref to the first, so the pointers are collected
    // here.
    s.written.push_back(object);
    BeginRecord();
    const std::size_t open = writer.OpenContainers();
    writer.Member("$type");
    writer.String(*name);
    writer.CloseTo(open);
    writer.Member("$id");
    writer.Integer(it->second);
    writer.CloseTo(open);
    // Must come before Serialize, so that what the hook changes in the object is what gets
    // written. The JSON object is left open on return; the enclosing Leave closes it.
    object->OnBeforeSerialize();
    object->Serialize(*this);
}

// Mirrors WriteObject. The current node may be null, a GUID text in content files, an asset
// marker, a back reference or a full object, tried in that order. Malformed data throws, while an
// asset that cannot be found reads as null. `fits` may be empty, in which case no class is
// refused.
std::shared_ptr<Serializable> Archive::ReadObject(FitsField fits)
{
    State& s = *state;
    const JsonDocument& document = *s.document;
    const Node& node = *s.node;
    if (node.kind == Kind::Null) return nullptr;

    if (node.kind == Kind::String && s.assetForm == State::AssetForm::GuidText) {
        const std::string_view text = document.Text(node);
        Guid guid;
        std::shared_ptr<ContentAsset> asset;
        if (!Guid::TryParse(text, guid)) {
            // A bad or unknown GUID does not stop the load: it is noted with its path if the
            // caller gave a list, and the field becomes null. Without a resolver, every GUID
            // counts as not found.
            if (s.unresolved) s.unresolved->push_back(s.Path() + ": not a GUID: " + Quote(text));
        } else if (asset = s.resolver ? s.resolver(guid) : nullptr; !asset) {
            if (s.unresolved) s.unresolved->push_back(s.Path() + ": no content asset with GUID " + guid.ToString());
        }
        return asset;
    }
    if (node.kind != Kind::Object) Fail(std::string("expected an object or null, found ") + KindName(node));

    if (const Node* asset = document.Member(node, "$asset")) {
        std::size_t position = 0;
        // Read as an unsigned type, so a negative position already fails here and the bounds test
        // needs no lower limit.
        ReadInteger(*this, *asset, position);
        if (position >= s.referencesIn.size()) {
            Fail("content reference " + std::to_string(position) + " is outside the reference list of " +
                 std::to_string(s.referencesIn.size()));
        }
        // A null entry is an asset that no longer exists: the field reads as null.
        return s.referencesIn[position];
    }
    if (const Node* ref = document.Member(node, "$ref")) {
        std::int64_t id = 0;
        ReadInteger(*this, *ref, id);
        // Only objects met earlier in the document can be found. In a cycle the result may still
        // be in the middle of its own Serialize, so code running during a read should not rely on
        // its fields being filled.
        const auto found = s.objects.find(id);
        if (found == s.objects.end()) Fail("reference to object " + std::to_string(id) + " that was not read before");
        return found->second;
    }
    const Node* type = document.Member(node, "$type");
    if (type == nullptr || type->kind != Kind::String) Fail("object without a \"$type\"");
    const std::string_view typeName = document.Text(*type);
    std::shared_ptr<Serializable> object = s.types->Create(typeName);
    if (!object) Fail("unknown type " + Quote(typeName));
    // A class of another family is refused before any of its fields is read.
    if (fits && !fits(*object)) FailWrongType(*object);
    if (const Node* idNode = document.Member(node, "$id")) {
        std::int64_t id = 0;
        ReadInteger(*this, *idNode, id);
        // Registered before its fields are read, so references to it from inside them resolve. The
        // id is optional; an object without one simply cannot be the target of a $ref.
        if (!s.objects.emplace(id, object).second) Fail("object id " + std::to_string(id) + " appears twice");
    }
    object->Serialize(*this);
    // Runs when this object's fields, including objects nested in full, have been read. Inner
    // objects therefore get the call before the one that contains them.
    object->OnAfterDeserialize();
    return object;
}

// Names the type as registered, quoted, so the message matches the $type text in the file.
void Archive::FailWrongType(const Serializable& object)
{
    const std::string* name = state->types->NameOf(object);
    Fail("an object of type " + (name ? Quote(*name) : std::string("(unregistered)")) + " does not fit this field");
}

} // namespace Brasswick::Engine
