#pragma once

// Internal to the serializer: a parsed JSON document held flat, for reading records from.
// Every value is one node in one array and every text is a slice of one buffer, so a parse
// costs a few growing buffers instead of an allocation per value, key and text.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class JsonDocument {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        // Members of an object: the member's name, in the text buffer.
        std::uint32_t keyAt = 0;
        std::uint32_t keySize = 0;
        union {
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double number;
            struct {
                std::uint32_t at;
                std::uint32_t size;
            } text;
            // Arrays and objects: their elements or members, in order, in the node array.
            struct {
                std::uint32_t first;
                std::uint32_t count;
            } children;
        };
        Node() : integer(0) {}
    };

    // Parses with nlohmann's parser (its errors, word for word, in `error`). No limits are
    // applied here: the caller checks size and depth first.
    bool Parse(std::string_view json, std::string& error);
    // Takes a tree parsed elsewhere (content files).
    void Assign(const nlohmann::json& tree);

    const Node& Root() const { return nodes.back(); }
    const Node* Child(const Node& container, std::size_t index) const { return &nodes[container.children.first + index]; }
    // The member of that name (the last one, when a name is given twice), or null.
    const Node* Member(const Node& object, std::string_view name) const;
    std::string_view Text(const Node& node) const { return std::string_view(chars).substr(node.text.at, node.text.size); }

    // The kind's name as nlohmann gives it ("number" for every kind of number).
    static const char* KindName(const Node& node);
    static bool IsNumber(const Node& node)
    {
        return node.kind == Kind::Integer || node.kind == Kind::Unsigned || node.kind == Kind::Float;
    }
    static double NumberOf(const Node& node);

private:
    class Builder;
    friend class Builder;

    void Clear();
    std::uint32_t AddText(std::string_view text);
    void AssignValue(const nlohmann::json& value, std::vector<Node>& stack, std::uint32_t keyAt, std::uint32_t keySize);

    std::vector<Node> nodes;
    std::string chars;
};

} // namespace Brasswick::Engine
