/*
 * Holds named ints, floats and strings in memory, fills them once from a JSON file in the
 * constructor and writes them back only through Save. Loading is all or nothing: ParseStore builds
 * a separate map and throws on the first fault, after which the constructor moves the file aside
 * and goes on empty. The setters apply the same key and string limits as the load, so what Save
 * writes can be read again. Changes raise one dirty flag, which Save tests first and clears after
 * a successful write.
 */
#include "platform/settings/KeyValueStore.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <variant>

namespace Brasswick::Engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The variant gives each key a single kind. `dirty` records that a change happened, not that the
// contents differ from the file: setting 1 to 2 and back to 1 leaves it true.
struct KeyValueStore::Data {
    fs::path path;
    Values values;
    bool dirty = false;
};

namespace {

constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";


// Keys in messages are cut short: a refused key may be very long.
std::string ShownKey(std::string_view key)
{
    constexpr std::size_t shown = 64;
    std::string text;
    text += '\'';
    text += key.substr(0, shown);
    text += key.size() > shown ? "...'" : "'";
    return text;
}

// The JSON library throws when asked to write malformed UTF-8, so bad text let into the map would
// make Save throw instead of answering false.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // Must come before the continuation bytes are read: a sequence cut off at the end of the
        // text would lead the loop past it.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by sequence length, the smallest code point that needs that many bytes. C0 80
        // decodes to 0 with length 2, below 0x80, so this overlong form is refused, as are
        // surrogates.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Why a key cannot be stored, or empty when it can.
std::string KeyProblem(std::string_view key)
{
    if (key.empty()) {
        return "empty key";
    }
    if (key.size() > KeyValueStore::MaxKeyLength) {
        return "key longer than " + std::to_string(KeyValueStore::MaxKeyLength) + " bytes";
    }
    if (!IsValidUtf8(key)) {
        return "key is not UTF-8";
    }
    return {};
}

std::string StringProblem(std::string_view value)
{
    if (value.size() > KeyValueStore::MaxStringLength) {
        return "string longer than " + std::to_string(KeyValueStore::MaxStringLength) + " bytes";
    }
    if (!IsValidUtf8(value)) {
        return "string is not UTF-8";
    }
    return {};
}

void Refuse(std::string_view key, const std::string& why)
{
    Log::Warning("settings: not storing key " + ShownKey(key) + ": " + why);
}

// Reads the entries of one section into `values`; throws std::runtime_error naming the fault.
template <typename Convert>
void ReadSection(const Json& root, const char* section, Values& values,
                 Convert convert)
{
    const auto found = root.find(section);
    if (found == root.end()) {
        return;
    }
    if (!found->is_object()) {
        throw std::runtime_error(std::string("\"") + section + "\" is not an object");
    }
    for (const auto& [key, item] : found->items()) {
        if (const std::string problem = KeyProblem(key); !problem.empty()) {
            throw std::runtime_error(std::string("in \"") + section + "\": " + problem);
        }
        // `values` already holds the sections read earlier, so a key in both "int" and "float" is
        // caught while reading "float". Without this check emplace would silently keep the first
        // value.
        if (values.count(key) != 0) {
            throw std::runtime_error("key " + ShownKey(key) + " appears in more than one section");
        }
        values.emplace(key, convert(key, item));
    }
}

std::runtime_error WrongKind(const std::string& key, const char* expected)
{
    return std::runtime_error("key " + ShownKey(key) + " is not " + expected);
}

Values ParseStore(const std::string& text)
{
    const Json root = Json::parse(text);  // throws Json::parse_error with the position
    if (!root.is_object()) {
        throw std::runtime_error("the top level is not an object");
    }
    for (const auto& [name, ignored] : root.items()) {
        (void)ignored;
        // Skipping an unknown section would lose it at the next write, because Save builds the
        // file from the three known ones.
        if (name != IntSection && name != FloatSection && name != StringSection) {
            throw std::runtime_error("unknown section " + ShownKey(name));
        }
    }

    Values values;
    ReadSection(root, IntSection, values, [](const std::string& key, const Json& item) -> Value {
        if (item.is_number_integer()) {
            // The parser keeps non-negative integers as unsigned and negative ones as signed, so
            // each is range-checked in its own type. 3000000000 arrives unsigned, exceeds
            // 2147483647 for a 32-bit int and is refused rather than wrapped.
            if (item.is_number_unsigned()) {
                const auto number = item.get<std::uint64_t>();
                if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                    return static_cast<int>(number);
                }
            } else {
                const auto number = item.get<std::int64_t>();
                if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                    return static_cast<int>(number);
                }
            }
            throw std::runtime_error("key " + ShownKey(key) + " is out of the int range");
        }
        throw WrongKind(key, "an integer");
    });
    ReadSection(root, FloatSection, values, [](const std::string& key, const Json& item) -> Value {
        if (!item.is_number()) {
            throw WrongKind(key, "a number");
        }
        const auto number = item.get<double>();
        // Tested as a double, because converting a value outside the float range is undefined:
        // 1e39 is a finite double but above the largest float, about 3.4e38.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            throw std::runtime_error("key " + ShownKey(key) + " is out of the float range");
        }
        return static_cast<float>(number);
    });
    ReadSection(root, StringSection, values, [](const std::string& key, const Json& item) -> Value {
        if (!item.is_string()) {
            throw WrongKind(key, "a string");
        }
        const auto& text = item.get_ref<const std::string&>();
        // Only the length needs checking here; Json::parse has already rejected malformed UTF-8.
        if (text.size() > KeyValueStore::MaxStringLength) {
            throw std::runtime_error("key " + ShownKey(key) + " holds a string longer than " +
                                     std::to_string(KeyValueStore::MaxStringLength) + " bytes");
        }
        return text;
    });
    return values;
}

void MoveAside(const fs::path& path, const std::string& cause)
{
    fs::path bad = path;
    // Appends to the file name itself, as in "settings.json.bad"; `/=` would name an entry below
    // the file.
    bad += ".bad";
    std::error_code error;
    fs::rename(path, bad, error);
    if (error) {
        Log::Warning("settings file " + FileSystem::Quote(path) + " cannot be used (" + cause + ") nor moved to " + FileSystem::Quote(bad) +
                     " (" + error.message() + "); using defaults");
        return;
    }
    Log::Warning("settings file " + FileSystem::Quote(path) + " cannot be used (" + cause + "); moved it to " + FileSystem::Quote(bad) +
                 " and using defaults");
}

// Sets the value and marks the store changed, unless it already holds exactly this.
template <typename T>
void Store(Values& values, bool& dirty, std::string_view key, T value)
{
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), Value(std::move(value)));
        dirty = true;
        return;
    }
    // get_if gives null when the key holds another kind, so SetFloat with 1 over the int 1
    // replaces both value and kind, and the key stays in one section. An equal value of the same
    // kind returns early, which spares the next Save a write.
    if (const T* current = std::get_if<T>(&found->second); current && *current == value) {
        return;
    }
    found->second = Value(std::move(value));
    dirty = true;
}

// Null both for a missing key and for a value of another kind, which is how the getters fall back
// to their default. The pointer leads into the map and must not be kept across a change to it.
template <typename T>
const T* Find(const Values& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

KeyValueStore::KeyValueStore(fs::path filePath) : data(std::make_unique<Data>())
{
    data->path = std::move(filePath);

    const fs::path temporary = FileSystem::TemporaryPathFor(data->path);
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link under the temporary name is
    // found too.
    if (fs::exists(fs::symlink_status(temporary, error))) {
        // An interrupted save; the main file, if any, is still the last complete one.
        fs::remove(temporary, error);
        Log::Warning("settings: removed " + FileSystem::Quote(temporary) + " left by an unfinished save" +
                     (error ? " (failed: " + error.message() + ")" : std::string()));
    }

    FileSystem::ReadResult read = FileSystem::ReadFile(data->path, MaxFileBytes);
    if (!read) {
        // A missing file is the normal first run: the store starts empty, with no warning and
        // nothing to move aside.
        if (read.code != std::errc::no_such_file_or_directory) {
            MoveAside(data->path, read.error);
        }
        return;
    }
    // Parser exceptions and the runtime_errors thrown above both end here, and their text becomes
    // the cause in the warning.
    try {
        data->values = ParseStore(read.text);
    } catch (const std::exception& fault) {
        data->values.clear();
        MoveAside(data->path, fault.what());
    }
}

// Defined here, where Data is complete, since unique_ptr cannot delete an incomplete type. A
// moved-from store has a null `data`, so it may only be destroyed or assigned to.
KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

bool KeyValueStore::HasKey(std::string_view key) const { return data->values.find(key) != data->values.end(); }

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const
{
    const int* value = Find<int>(data->values, key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    const float* value = Find<float>(data->values, key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = Find<std::string>(data->values, key);
    return value ? *value : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value)
{
    if (const std::string problem = KeyProblem(key); !problem.empty()) {
        return Refuse(key, problem);
    }
    Store(data->values, data->dirty, key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value)
{
    if (const std::string problem = KeyProblem(key); !problem.empty()) {
        return Refuse(key, problem);
    }
    if (!std::isfinite(value)) {
        return Refuse(key, "the float is not finite");
    }
    Store(data->values, data->dirty, key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    std::string problem = KeyProblem(key);
    if (problem.empty()) {
        problem = StringProblem(value);
    }
    if (!problem.empty()) {
        return Refuse(key, problem);
    }
    Store(data->values, data->dirty, key, std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key)
{
    const auto found = data->values.find(key);
    // Deleting an absent key leaves `dirty` alone and so causes no write.
    if (found != data->values.end()) {
        data->values.erase(found);
        data->dirty = true;
    }
}

void KeyValueStore::DeleteAll()
{
    if (!data->values.empty()) {
        data->values.clear();
        data->dirty = true;
    }
}

bool KeyValueStore::Save()
{
    if (!data->dirty) {
        return true;
    }
    // A braced list of string-and-value pairs becomes a JSON object. Sections without entries are
    // still written, as empty objects.
    Json root = {{IntSection, Json::object()}, {FloatSection, Json::object()}, {StringSection, Json::object()}};
    for (const auto& [key, value] : data->values) {
        if (const int* number = std::get_if<int>(&value)) {
            root[IntSection][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            // Widening is exact, so the written digits narrow back to the same float on load: 0.1f
            // is written as 0.10000000149011612.
            root[FloatSection][key] = static_cast<double>(*real);
        } else {
            root[StringSection][key] = std::get<std::string>(value);
        }
    }
    std::string text = root.dump(2);
    text.push_back('\n');
    // The constructor reads with the same limit, so a larger file would be moved aside at the next
    // start. `dirty` stays set, so Save can succeed once entries are deleted.
    if (text.size() > MaxFileBytes) {
        Log::Error("settings: not saving " + FileSystem::Quote(data->path) + ": " + std::to_string(text.size()) +
                   " bytes is over the limit of " + std::to_string(MaxFileBytes));
        return false;
    }
    const FileSystem::Status written = FileSystem::WriteFileAtomic(data->path, text);
    if (!written) {
        Log::Error("settings: " + written.error);
        return false;
    }
    // Cleared only now: doing it before the write would make a retry after a failure answer true
    // without writing.
    data->dirty = false;
    return true;
}

bool KeyValueStore::HasUnsavedChanges() const { return data->dirty; }

const fs::path& KeyValueStore::FilePath() const { return data->path; }

} // namespace Brasswick::Engine
