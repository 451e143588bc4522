#include "platform/serialization/Archive.h"

#include "platform/content/ContentAsset.h"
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

using nlohmann::json;

namespace {

constexpr std::size_t memberIndex = static_cast<std::size_t>(-1);

// Text taken from a file, made safe to quote in an error message.
std::string Quote(std::string_view text)
{
    constexpr std::size_t maxShown = 64;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += (c < 0x20 || c == 0x7F || c == '"' || c == '\\') ? '?' : static_cast<char>(c);
    }
    if (text.size() > maxShown) out += "...";
    return out + "\"";
}

const char* KindName(const json& value)
{
    return value.type_name();
}

template <class I>
void ReadInteger(Archive& archive, const json& node, I& out)
{
    if (node.is_number_unsigned()) {
        const auto u = node.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) archive.Fail("integer out of range");
        out = static_cast<I>(u);
        return;
    }
    if (node.is_number_integer()) {
        const auto s = node.get<std::int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                s > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
                archive.Fail("integer out of range");
            }
        } else {
            if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                archive.Fail("integer out of range");
            }
        }
        out = static_cast<I>(s);
        return;
    }
    archive.Fail(std::string("expected an integer, found ") + KindName(node));
}

json FloatToJson(double value, bool single)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (!single) return value;
    // Shortest text of the float, read back as a double, so 0.1f is written "0.1" rather than
    // "0.10000000149011612"; it still reads back to the same float.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
    double widened = value;
    std::from_chars(buffer, end, widened);
    return widened;
}

double ReadFloat(Archive& archive, const json& node, bool single)
{
    if (node.is_number()) {
        const double value = node.get<double>();
        // Past halfway between the largest float and the next power of two a number rounds to
        // infinity; below that it rounds to a finite float (the largest float itself is written
        // "3.4028235e+38", a little above its exact value).
        constexpr double floatRoundsToInfinity = 0x1.ffffffp+127;
        if (single && !(std::abs(value) < floatRoundsToInfinity)) archive.Fail("number out of range for float");
        return value;
    }
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    archive.Fail(std::string("expected a number, found ") + KindName(node));
}

template <int N, class T>
void FloatArray(Archive& archive, json*& nodeRef, T* components, bool writing)
{
    json& node = *nodeRef;
    if (writing) {
        node = json::array();
        for (int i = 0; i < N; ++i) node.push_back(FloatToJson(components[i], true));
        return;
    }
    if (!node.is_array() || node.size() != N) archive.Fail("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) components[i] = static_cast<T>(ReadFloat(archive, node[static_cast<std::size_t>(i)], true));
}

template <int N>
void IntArray(Archive& archive, json*& nodeRef, int* components, bool writing)
{
    json& node = *nodeRef;
    if (writing) {
        node = json::array();
        for (int i = 0; i < N; ++i) node.push_back(components[i]);
        return;
    }
    if (!node.is_array() || node.size() != N) archive.Fail("expected an array of " + std::to_string(N) + " integers");
    for (int i = 0; i < N; ++i) ReadInteger(archive, node[static_cast<std::size_t>(i)], components[i]);
}

} // namespace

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

void Archive::Fail(std::string_view message)
{
    const std::string path = state->Path();
    throw ArchiveError(path.empty() ? std::string(message) : path + ": " + std::string(message));
}

bool Archive::EnterMember(std::string_view name)
{
    json& parent = *state->node;
    if (writing) {
        if (!name.empty() && name.front() == '$') Fail("field names starting with '$' are reserved: " + std::string(name));
        if (!parent.is_object()) parent = json::object();
        state->frames.push_back({&parent, name, memberIndex});
        state->node = &parent[std::string(name)];
        return true;
    }
    if (!parent.is_object()) return false;
    const auto it = parent.find(name);
    if (it == parent.end()) return false;
    state->frames.push_back({&parent, name, memberIndex});
    state->node = &*it;
    return true;
}

void Archive::EnterElement(std::size_t index)
{
    json& parent = *state->node;
    state->frames.push_back({&parent, {}, index});
    if (writing) {
        parent.push_back(nullptr);
        state->node = &parent.back();
    } else {
        state->node = &parent[index];
    }
}

void Archive::Leave()
{
    state->node = state->frames.back().parent;
    state->frames.pop_back();
}

void Archive::CheckWriteDepth()
{
    // The container about to be written sits inside one container per open frame.
    if (static_cast<int>(state->frames.size()) + 1 > state->limits.maxDepth) Fail("nesting deeper than the limit");
}

void Archive::BeginRecord()
{
    json& node = *state->node;
    if (writing) {
        CheckWriteDepth();
        node = json::object();
    } else if (!node.is_object()) {
        Fail(std::string("expected an object, found ") + KindName(node));
    }
}

std::size_t Archive::BeginArray(std::size_t size)
{
    json& node = *state->node;
    if (writing) {
        CheckWriteDepth();
        node = json::array();
        node.get_ref<json::array_t&>().reserve(size);
        return size;
    }
    if (!node.is_array()) Fail(std::string("expected an array, found ") + KindName(node));
    return node.size();
}

void Archive::Value(bool& value)
{
    json& node = *state->node;
    if (writing) {
        node = value;
    } else if (node.is_boolean()) {
        value = node.get<bool>();
    } else {
        Fail(std::string("expected a boolean, found ") + KindName(node));
    }
}

#define BRASSWICK_ARCHIVE_INTEGER(TYPE)          \
    void Archive::Value(TYPE& value)             \
    {                                            \
        if (writing) {                           \
            *state->node = value;                \
        } else {                                 \
            ReadInteger(*this, *state->node, value); \
        }                                        \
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
        *state->node = FloatToJson(value, true);
    } else {
        value = static_cast<float>(ReadFloat(*this, *state->node, true));
    }
}

void Archive::Value(double& value)
{
    if (writing) {
        *state->node = FloatToJson(value, false);
    } else {
        value = ReadFloat(*this, *state->node, false);
    }
}

void Archive::Value(std::string& value)
{
    json& node = *state->node;
    if (writing) {
        node = value;
    } else if (node.is_string()) {
        value = node.get_ref<const std::string&>();
    } else if (node.is_null()) {
        value.clear();  // records written by other tools may hold null texts
    } else {
        Fail(std::string("expected a string, found ") + KindName(node));
    }
}

void Archive::Value(Guid& value)
{
    json& node = *state->node;
    if (writing) {
        node = value.ToString();
        return;
    }
    if (!node.is_string() || !Guid::TryParse(node.get_ref<const std::string&>(), value)) Fail("expected a GUID text");
}

void Archive::Value(DateTime& value)
{
    json& node = *state->node;
    if (writing) {
        node = value.ToIsoString();
        return;
    }
    if (!node.is_string() || !DateTime::TryParse(node.get_ref<const std::string&>(), value)) {
        Fail("expected a date \"yyyy-MM-ddTHH:mm:ss.fff\"");
    }
}

void Archive::Value(glm::vec2& value)
{
    if (writing) CheckWriteDepth();
    FloatArray<2>(*this, state->node, &value.x, writing);
}
void Archive::Value(glm::vec3& value)
{
    if (writing) CheckWriteDepth();
    FloatArray<3>(*this, state->node, &value.x, writing);
}
void Archive::Value(glm::vec4& value)
{
    if (writing) CheckWriteDepth();
    FloatArray<4>(*this, state->node, &value.x, writing);
}
void Archive::Value(glm::ivec2& value)
{
    if (writing) CheckWriteDepth();
    IntArray<2>(*this, state->node, &value.x, writing);
}
void Archive::Value(glm::ivec3& value)
{
    if (writing) CheckWriteDepth();
    IntArray<3>(*this, state->node, &value.x, writing);
}

void Archive::Value(glm::quat& value)
{
    // Written x, y, z, w whatever glm's storage order.
    if (writing) CheckWriteDepth();
    float components[4] = {value.x, value.y, value.z, value.w};
    FloatArray<4>(*this, state->node, components, writing);
    if (!writing) value = glm::quat(components[3], components[0], components[1], components[2]);
}

void Archive::Value(Color& value)
{
    if (writing) CheckWriteDepth();
    float components[4] = {value.r, value.g, value.b, value.a};
    FloatArray<4>(*this, state->node, components, writing);
    if (!writing) value = Color{components[0], components[1], components[2], components[3]};
}

void Archive::WriteObject(const std::shared_ptr<Serializable>& object)
{
    State& s = *state;
    json& node = *s.node;
    if (!object) {
        node = nullptr;
        return;
    }
    const bool root = s.inlineRoot;
    s.inlineRoot = false;
    if (!root) {
        if (std::shared_ptr<ContentAsset> asset = std::dynamic_pointer_cast<ContentAsset>(object)) {
            auto [it, added] = s.assetPositions.try_emplace(asset.get(), s.referencesOut->size());
            if (added) s.referencesOut->push_back(asset);
            node = json::object();
            node["$asset"] = it->second;
            return;
        }
    }
    auto [it, added] = s.ids.try_emplace(object.get(), s.nextId);
    if (!added) {
        node = json::object();
        node["$ref"] = it->second;
        return;
    }
    const std::string* name = s.types->NameOf(*object);
    if (name == nullptr) {
        Fail(std::string("type is not registered with the serializer: ") + typeid(*object).name());
    }
    ++s.nextId;
    s.written.push_back(object);
    BeginRecord();
    node["$type"] = *name;
    node["$id"] = it->second;
    object->OnBeforeSerialize();
    object->Serialize(*this);
}

std::shared_ptr<Serializable> Archive::ReadObject()
{
    State& s = *state;
    json& node = *s.node;
    if (node.is_null()) return nullptr;

    if (node.is_string() && s.assetForm == State::AssetForm::GuidText) {
        const auto& text = node.get_ref<const std::string&>();
        Guid guid;
        std::shared_ptr<ContentAsset> asset;
        if (!Guid::TryParse(text, guid)) {
            if (s.unresolved) s.unresolved->push_back(s.Path() + ": not a GUID: " + Quote(text));
        } else if (asset = s.resolver ? s.resolver(guid) : nullptr; !asset) {
            if (s.unresolved) s.unresolved->push_back(s.Path() + ": no content asset with GUID " + guid.ToString());
        }
        return asset;
    }
    if (!node.is_object()) Fail(std::string("expected an object or null, found ") + KindName(node));

    if (const auto it = node.find("$asset"); it != node.end()) {
        std::size_t position = 0;
        ReadInteger(*this, *it, position);
        if (position >= s.referencesIn.size()) {
            Fail("content reference " + std::to_string(position) + " is outside the reference list of " +
                 std::to_string(s.referencesIn.size()));
        }
        // A null entry is an asset that no longer exists: the field reads as null.
        return s.referencesIn[position];
    }
    if (const auto it = node.find("$ref"); it != node.end()) {
        std::int64_t id = 0;
        ReadInteger(*this, *it, id);
        const auto found = s.objects.find(id);
        if (found == s.objects.end()) Fail("reference to object " + std::to_string(id) + " that was not read before");
        return found->second;
    }
    const auto typeIt = node.find("$type");
    if (typeIt == node.end() || !typeIt->is_string()) Fail("object without a \"$type\"");
    const auto& typeName = typeIt->get_ref<const std::string&>();
    std::shared_ptr<Serializable> object = s.types->Create(typeName);
    if (!object) Fail("unknown type " + Quote(typeName));
    if (const auto it = node.find("$id"); it != node.end()) {
        std::int64_t id = 0;
        ReadInteger(*this, *it, id);
        if (!s.objects.emplace(id, object).second) Fail("object id " + std::to_string(id) + " appears twice");
    }
    object->Serialize(*this);
    object->OnAfterDeserialize();
    return object;
}

void Archive::FailWrongType(const Serializable& object)
{
    const std::string* name = state->types->NameOf(object);
    Fail("an object of type " + (name ? Quote(*name) : std::string("(unregistered)")) + " does not fit this field");
}

} // namespace Brasswick::Engine
