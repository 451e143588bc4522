/*
 * Checks the identity rules of unique objects: when a GUID comes into being, how equality and
 * hashing treat an object without one, and what cloning and serializing preserve. A GUID is
 * created on demand, by GetGuid or by the serializer's write and read hooks, while comparing,
 * hashing and cloning leave an object without one as it is. The order of calls therefore matters:
 * two fresh tokens are equal until one is asked for its GUID. Token and SealedToken supply a field
 * and a class level of their own, and TokenBag is the root object given to the serializer.
 */
#include "data/Attribute.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/SaveDataReference.h"
#include "saves/UniqueObject.h"
#include "saves/UniqueObjectClass.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Saves {
namespace {

using Brasswick::Engine::Guid;

// A small saved object with a field of its own, and one below it, to see the run-time class
// and the derived fields through the clone.
class Token : public UniqueObjectClass<Token> {
public:
    int charges = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        // Token archives only charges itself and leaves the inherited state to this call.
        UniqueObject::Serialize(archive);
        archive.Field("charges", charges);
    }

protected:
    std::shared_ptr<UniqueObject> CloneObject() const override
    {
        // The cast relies on the base clone having the run-time class of the source, which is
        // Token or a class below it. The charges are then copied by hand; a field added to Token
        // needs the same step, or its clones keep the default.
        auto copy = std::static_pointer_cast<Token>(UniqueObject::CloneObject());
        copy->charges = charges;
        return copy;
    }
};

// Adds no members, so its clone gets charges through Token::CloneObject while its class must still
// come out as SealedToken.
class SealedToken : public UniqueObjectClass<SealedToken, Token> {};

struct TokenBag {
    std::vector<std::shared_ptr<Token>> tokens;
    void Serialize(Brasswick::Engine::Archive& archive) { archive.Field("tokens", tokens); }
};

Guid Fixed(const char* text)
{
    Guid guid;
    // A text that does not parse marks the test as failed but does not stop it.
    EXPECT_TRUE(Guid::TryParse(text, guid)) << text;
    return guid;
}

TEST(UniqueObjectTest, FreshObjectsShareTheEmptyGuidUntilOneIsAsked)
{
    Token a;
    Token b;
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_TRUE(a.Equals(b)) << "hashing or comparing must not hand out a GUID";

    // GetGuid changes the object: the first call creates a GUID and stores it, so a stops being
    // equal to b, which still has none.
    const Guid given = a.GetGuid();
    EXPECT_FALSE(given.IsEmpty());
    EXPECT_EQ(a.GetGuid(), given) << "asked again, the same GUID";
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a != b);
    EXPECT_NE(b.GetGuid(), given);

    const Guid chosen = Fixed("11111111-2222-4333-8444-555555555555");
    // SetGuid replaces a GUID that was already handed out; both objects had one by now.
    a.SetGuid(chosen);
    b.SetGuid(chosen);
    EXPECT_EQ(a.GetGuid(), chosen);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // If the empty GUID were ignored here, a would keep the chosen one and still equal b.
    a.SetGuid(Guid::Empty());
    EXPECT_FALSE(a.Equals(b)) << "SetGuid stores even the empty GUID as given";
}

TEST(UniqueObjectTest, PointerEqualityTable)
{
    Token fresh1;
    Token fresh2;
    Token named1;
    Token named2;
    Token other;
    named1.SetGuid(Fixed("aaaaaaaa-0000-4000-8000-000000000001"));
    named2.SetGuid(Fixed("aaaaaaaa-0000-4000-8000-000000000001"));
    other.SetGuid(Fixed("bbbbbbbb-0000-4000-8000-000000000002"));
    const UniqueObject* none = nullptr;

    struct Case {
        const char* what;
        const UniqueObject* a;
        const UniqueObject* b;
        bool equal;
    };
    // Null equals only null: it is not treated like an object without a GUID, although two such
    // objects equal each other. No row may call GetGuid on the fresh objects, since that would
    // give them GUIDs and change the result of the rows that share them.
    const Case cases[] = {
        {"two nulls", none, none, true},
        {"null left", none, &named1, false},
        {"null right", &named1, none, false},
        {"null against a GUID-less object", none, &fresh1, false},
        {"the same object", &named1, &named1, true},
        {"two GUID-less objects", &fresh1, &fresh2, true},
        {"same GUID, two objects", &named1, &named2, true},
        {"other GUIDs", &named1, &other, false},
        {"GUID against none", &named1, &fresh1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AreEqual(c.a, c.b), c.equal);
        // Swapping the sides must not change the answer.
        EXPECT_EQ(AreEqual(c.b, c.a), c.equal);
        // The operators work on references, so rows with a null can go through AreEqual only.
        if (c.a && c.b) {
            EXPECT_EQ(*c.a == *c.b, c.equal);
            EXPECT_EQ(*c.a != *c.b, !c.equal);
        }
    }
}

TEST(UniqueObjectTest, EqualsIsFalseForNullAndOtherKinds)
{
    Token token;
    Token twin;
    token.SetGuid(Fixed("cccccccc-0000-4000-8000-000000000003"));
    twin.SetGuid(token.GetGuid());
    // Can be passed as a Serializable but is no UniqueObject, so Equals has to reject it by its
    // class.
    SaveDataReference notUnique;

    // The casts select the overload that takes a Serializable pointer, even though twin is a
    // Token.
    EXPECT_TRUE(token.Equals(static_cast<const Brasswick::Engine::Serializable*>(&twin)));
    EXPECT_FALSE(token.Equals(static_cast<const Brasswick::Engine::Serializable*>(nullptr)));
    EXPECT_FALSE(token.Equals(&notUnique));
}

TEST(UniqueObjectTest, CloneKeepsGuidAndRunTimeClassInAnotherObject)
{
    auto token = std::make_shared<Token>();
    token->charges = 3;
    // Called for its side effect: the token needs a GUID before cloning so that there is one to
    // keep. The blank token below is deliberately never asked.
    token->GetGuid();
    auto sealed = std::make_shared<SealedToken>();
    sealed->charges = 7;
    sealed->GetGuid();
    auto blank = std::make_shared<Token>();
    auto attribute = std::make_shared<Dungeon::Data::Attribute>(12.5f);
    attribute->GetGuid();

    struct Case {
        const char* what;
        std::shared_ptr<UniqueObject> source;
    };
    const Case cases[] = {{"token", token}, {"below another unique class", sealed}, {"without a GUID yet", blank},
                          {"attribute", attribute}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Through the base, as a holder of any unique object would clone it.
        std::shared_ptr<UniqueObject> copy = c.source->Clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy.get(), c.source.get());
        // typeid on a dereferenced polymorphic object gives its run-time class, so a SealedToken
        // cloned as a mere Token would fail here.
        EXPECT_EQ(typeid(*copy), typeid(*c.source));
        EXPECT_TRUE(AreEqual(copy.get(), c.source.get()));
    }

    // Derived classes copy their own fields after the base clone, whichever entry is used.
    EXPECT_EQ(std::static_pointer_cast<SealedToken>(std::shared_ptr<UniqueObject>(sealed)->Clone())->charges, 7);
    // Called on a Token pointer, Clone returns the derived type without a cast; the lines around
    // this one enter through the base.
    std::shared_ptr<Token> typed = token->Clone();
    EXPECT_EQ(typed->charges, 3);
    auto attributeCopy = std::static_pointer_cast<Dungeon::Data::Attribute>(std::shared_ptr<UniqueObject>(attribute)->Clone());
    EXPECT_FLOAT_EQ(attributeCopy->GetValue(), 12.5f);
    // Equality with a fresh Token holds only while the clone has no GUID, so this tests for a
    // missing one without calling GetGuid, which would create it.
    EXPECT_TRUE(blank->Clone()->Equals(Token())) << "a clone of a GUID-less object has none either";
}

TEST(UniqueObjectTest, WritingAndReadingGiveEveryObjectAGuid)
{
    Brasswick::Engine::TypeRegistry types;
    ASSERT_TRUE(types.Register<Token>("Token"));
    const Brasswick::Engine::Serializer serializer(types);

    TokenBag bag;
    // The first token stays without a GUID and the second gets a fixed one, so one write shows
    // both the filling in and the keeping.
    bag.tokens = {std::make_shared<Token>(), std::make_shared<Token>()};
    const Guid kept = Fixed("dddddddd-0000-4000-8000-000000000004");
    bag.tokens[1]->SetGuid(kept);
    bag.tokens[1]->charges = 2;
    ASSERT_TRUE(bag.tokens[0]->Equals(Token()));

    Brasswick::Engine::SerializedData written;
    // Writing also changes the source: the first token in the bag receives its GUID here, and the
    // checks below expect that same GUID in the text.
    const auto wrote = serializer.Serialize(bag, written);
    ASSERT_TRUE(wrote.ok) << wrote.error;
    EXPECT_FALSE(bag.tokens[0]->Equals(Token())) << "the write hook gave the written object a GUID";
    EXPECT_EQ(bag.tokens[1]->GetGuid(), kept) << "a set GUID is never replaced";
    nlohmann::json document = nlohmann::json::parse(written.json);
    EXPECT_EQ(document["tokens"][0]["guid"], bag.tokens[0]->GetGuid().ToString());
    EXPECT_EQ(document["tokens"][1]["guid"], kept.ToString());

    TokenBag back;
    const auto read = serializer.Deserialize(written.json, written.references, back);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(back.tokens.size(), 2u);
    // Equal GUIDs on both sides show that the read hook kept those in the file instead of making
    // new ones.
    EXPECT_TRUE(AreEqual(back.tokens[0].get(), bag.tokens[0].get()));
    EXPECT_TRUE(AreEqual(back.tokens[1].get(), bag.tokens[1].get()));
    EXPECT_EQ(back.tokens[1]->charges, 2);

    // A file whose objects carry no GUID (absent, or the empty one): the read hook fills them.
    document["tokens"][0].erase("guid");
    document["tokens"][1]["guid"] = Guid::Empty().ToString();
    TokenBag anonymous;
    const auto readAnonymous = serializer.Deserialize(document.dump(), {}, anonymous);
    ASSERT_TRUE(readAnonymous.ok) << readAnonymous.error;
    ASSERT_EQ(anonymous.tokens.size(), 2u);
    // Compared with a fresh Token because GetGuid would create the missing GUID and hide a read
    // hook that did nothing.
    EXPECT_FALSE(anonymous.tokens[0]->Equals(Token()));
    EXPECT_FALSE(anonymous.tokens[1]->Equals(Token()));
    // Each object must receive a GUID of its own; a shared one would make the two tokens equal.
    EXPECT_FALSE(AreEqual(anonymous.tokens[0].get(), anonymous.tokens[1].get()));
}

} // namespace
} // namespace Cindral::Saves
