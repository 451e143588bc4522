#pragma once

#include "platform/serialization/Serializable.h"

#include <glm/fwd.hpp>
#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

class Guid;
class DateTime;
struct Color;

template <class T>
concept ArchiveRecord = requires(T& record, Archive& archive) { record.Serialize(archive); };

// The two-way field visitor a record's Serialize is written against: the same declaration
//     void Serialize(Archive& ar) { ar.Field("name", name); ar.Field("hp", hp); }
// writes the fields when saving and reads them when loading. Made by the Serializer.
//
// JSON forms: records are objects with the field names as given; polymorphic records held by
// std::shared_ptr carry "$type" (their registered name) and "$id"; a second reference to the
// same object in one document is {"$ref": id}; a content asset is {"$asset": position} in
// the external reference list (or its GUID text in content files); vectors, quaternions and
// colours are arrays (x, y, z, w / r, g, b, a); enums are integers; maps are arrays of
// {"key": k, "value": v}; non-finite floats are the strings "NaN", "Infinity", "-Infinity",
// refused unless the serializer's limits allow them (SerializerLimits::nonFiniteNumbers).
// A field missing on reading keeps the value the record already has; a null text reads as "".
class Archive {
public:
    struct State;

    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsWriting() const { return writing; }
    bool IsReading() const { return !writing; }
    // Whether this pass reads a content file (assets named by GUID text) rather than a save or a
    // copy: for checks that concern authored content only.
    bool ReadsContentFile() const;

    template <class T>
    void Field(std::string_view name, T& value)
    {
        if (EnterMember(name)) {
            Value(value);
            Leave();
        }
    }

    // An optional field: written only when it holds a value; read only when present, so a
    // field missing from an older file stays unset.
    template <class T>
    void Field(std::string_view name, std::optional<T>& value)
    {
        if (writing && !value) return;
        if (EnterMember(name)) {
            if (writing) {
                Value(*value);
            } else {
                T read{};
                Value(read);
                value = std::move(read);
            }
            Leave();
        }
    }

    // Reading: whether the field is there and holds something other than null (an asset that
    // no longer exists reads as null, but its field still names it). Writing: false.
    bool Names(std::string_view name) const;

    // Notes a value the record holds in another form than it was given (a documented clamp),
    // naming the current field path; reading goes on. Content loads report these with the file.
    void Warn(std::string_view message);
    // Notes a fault in what is read that the record passes over (it leaves the faulty part
    // out), naming the current field path; reading goes on. Content loads report these as
    // errors with the file, and the asset still loads.
    void Error(std::string_view message);

    // Stops reading or writing with an error naming the current field path.
    [[noreturn]] void Fail(std::string_view message);

    void Value(bool& value);
    void Value(signed char& value);
    void Value(short& value);
    void Value(int& value);
    void Value(long& value);
    void Value(long long& value);
    void Value(unsigned char& value);
    void Value(unsigned short& value);
    void Value(unsigned int& value);
    void Value(unsigned long& value);
    void Value(unsigned long long& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Guid& value);
    void Value(DateTime& value);
    void Value(glm::vec2& value);
    void Value(glm::vec3& value);
    void Value(glm::vec4& value);
    void Value(glm::ivec2& value);
    void Value(glm::ivec3& value);
    void Value(glm::quat& value);
    void Value(Color& value);

    template <class E>
        requires std::is_enum_v<E>
    void Value(E& value)
    {
        long long number = static_cast<long long>(value);
        Value(number);
        if (writing) return;
        // A number too wide for the enum would wrap onto another (valid-looking) value.
        if (!FitsIn<std::underlying_type_t<E>>(number)) Fail("integer out of range");
        value = static_cast<E>(number);
    }

    // A record held by value.
    template <ArchiveRecord T>
    void Value(T& record)
    {
        BeginRecord();
        if constexpr (requires { record.OnBeforeSerialize(); }) {
            if (writing) record.OnBeforeSerialize();
        }
        record.Serialize(*this);
        if constexpr (requires { record.OnAfterDeserialize(); }) {
            if (!writing) record.OnAfterDeserialize();
        }
    }

    // A record held by reference: polymorphic, shared within the document, or a content asset.
    template <class T>
        requires std::derived_from<T, Serializable>
    void Value(std::shared_ptr<T>& pointer)
    {
        if (writing) {
            WriteObject(pointer);
            return;
        }
        std::shared_ptr<Serializable> object =
            ReadObject([](const Serializable& read) { return dynamic_cast<const T*>(&read) != nullptr; });
        if (!object) {
            pointer.reset();
            return;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) FailWrongType(*object);
        pointer = std::move(typed);
    }

    template <class T, class A>
    void Value(std::vector<T, A>& values)
    {
        if (writing) {
            BeginArray(values.size());
            for (std::size_t i = 0; i < values.size(); ++i) {
                EnterElement(i);
                if constexpr (std::is_same_v<T, bool>) {
                    bool element = values[i];
                    Value(element);
                } else {
                    Value(values[i]);
                }
                Leave();
            }
            return;
        }
        const std::size_t count = BeginArray(0);
        values.clear();
        values.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            EnterElement(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;
                Value(element);
                values[i] = element;
            } else {
                Value(values[i]);
            }
            Leave();
        }
    }

    template <class K, class C, class A>
    void Value(std::set<K, C, A>& values)
    {
        if (writing) {
            BeginArray(values.size());
            std::size_t i = 0;
            for (const K& element : values) {
                K copy = element;  // writing may run hooks; set elements are const
                EnterElement(i++);
                Value(copy);
                Leave();
            }
            return;
        }
        const std::size_t count = BeginArray(0);
        values.clear();
        for (std::size_t i = 0; i < count; ++i) {
            K element{};
            EnterElement(i);
            Value(element);
            Leave();
            values.insert(std::move(element));
        }
    }

    template <class K, class V, class C, class A>
    void Value(std::map<K, V, C, A>& values)
    {
        MapValue(values);
    }

    template <class K, class V, class H, class E, class A>
    void Value(std::unordered_map<K, V, H, E, A>& values)
    {
        MapValue(values);
    }

    // A map that keeps the order its entries were added in: written like a map, as
    // {"key", "value"} entries in list order. A key met again on reading replaces the value
    // of its first entry.
    template <class K, class V, class A>
    void Value(std::vector<std::pair<K, V>, A>& values)
    {
        MapValue(values);
    }

private:
    template <class U>
    static bool FitsIn(long long number)
    {
        if constexpr (std::is_signed_v<U>) {
            return number >= static_cast<long long>(std::numeric_limits<U>::min()) &&
                   number <= static_cast<long long>(std::numeric_limits<U>::max());
        } else {
            return number >= 0 &&
                   static_cast<unsigned long long>(number) <= static_cast<unsigned long long>(std::numeric_limits<U>::max());
        }
    }

    friend class Serializer;

    struct Frame;

    Archive(bool writing, std::unique_ptr<State> state);

    template <class M>
    static void InsertEntry(M& values, typename M::key_type&& key, typename M::mapped_type&& value)
    {
        values.insert_or_assign(std::move(key), std::move(value));
    }
    template <class K, class V, class A>
    static void InsertEntry(std::vector<std::pair<K, V>, A>& values, K&& key, V&& value)
    {
        for (auto& entry : values) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        values.emplace_back(std::move(key), std::move(value));
    }

    template <class M>
    void MapValue(M& values)
    {
        using K = std::remove_const_t<typename M::value_type::first_type>;
        using V = typename M::value_type::second_type;
        if (writing) {
            BeginArray(values.size());
            std::size_t i = 0;
            for (auto& entry : values) {
                K key = entry.first;
                EnterElement(i++);
                BeginRecord();
                EnterMember("key");
                Value(key);
                Leave();
                EnterMember("value");
                Value(entry.second);
                Leave();
                Leave();
            }
            return;
        }
        const std::size_t count = BeginArray(0);
        values.clear();
        for (std::size_t i = 0; i < count; ++i) {
            K key{};
            V value{};
            EnterElement(i);
            BeginRecord();
            if (!EnterMember("key")) Fail("map entry without \"key\"");
            Value(key);
            Leave();
            if (EnterMember("value")) {
                Value(value);
                Leave();
            }
            Leave();
            InsertEntry(values, std::move(key), std::move(value));
        }
    }

    // Writing: adds the member and makes it current (always true). Reading: makes it current
    // when present.
    bool EnterMember(std::string_view name);
    // Makes element i of the current array current (writing appends it).
    void EnterElement(std::size_t index);
    void Leave();
    void CheckWriteDepth();
    // Writing: turns the current value into an empty object. Reading: checks it is one.
    void BeginRecord();
    // Writing: turns the current value into an array with room for `size`. Reading: checks it
    // is an array and returns its length.
    std::size_t BeginArray(std::size_t size);

    void WriteObject(const std::shared_ptr<Serializable>& object);
    // `fits` tells whether an object of the tagged class may stand in the field being read.
    using FitsField = bool (*)(const Serializable&);
    std::shared_ptr<Serializable> ReadObject(FitsField fits);
    [[noreturn]] void FailWrongType(const Serializable& object);

    bool writing;
    std::unique_ptr<State> state;
};

} // namespace Brasswick::Engine
