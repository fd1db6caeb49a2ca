/*
 * Hand-builds a serialized byte message and compares decoded value graphs, so a reader or writer
 * can be checked against known bytes. Stream's calls append to one buffer and return the same
 * object, so a message reads as one chain in wire order, from Header to End. PlayerStream uses
 * that chain to lay out a complete sample message. Same walks two graphs in step and stops at the
 * first difference, naming the path to it.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/storage/Bytes.h"
#include "engine/storage/NrbfValue.h"

namespace nrbf_test {

using engine::Bytes;

// Builds byte streams field by field, in the format's little-endian layout.
class Stream {
public:
    // Takes ints so that hex literals need no cast at the call; each is cut to its low eight bits.
    // It serves for record tags and also for small values spelled out by hand, such as {0x0C,
    // 0x00} for an Int16 of 12.
    Stream& U8(std::initializer_list<int> bytes) {
        for (const int b : bytes) _bytes.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    Stream& I32(std::int32_t value) {
        // The cast to unsigned comes before the shift so that negative values give their two's
        // complement bytes: -3 becomes FD FF FF FF, lowest byte first.
        for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // A short length-prefixed string: one length byte, then the UTF-8 bytes.
    Stream& Text(std::string_view text) {
        // The format spends seven bits of each length byte on the length and the eighth on a "more
        // follows" flag, so one byte reaches only to 127. EXPECT does not stop the chain: a longer
        // text fails the test but is still appended.
        EXPECT_LT(text.size(), 128u);
        _bytes.push_back(static_cast<std::uint8_t>(text.size()));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }
    Stream& Raw(const Bytes& bytes) {
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Writes 17 bytes: the record tag, the root object's id, a header id of -1, then major version
    // 1 and minor version 0. rootId must match the id of an object written later in the stream.
    Stream& Header(std::int32_t rootId = 1) { return U8({0x00}).I32(rootId).I32(-1).I32(1).I32(0); }
    Stream& End() { return U8({0x0B}); }
    Bytes bytes() const { return _bytes; }
    // Lets a finished chain be returned where Bytes is expected, as PlayerStream does. It copies,
    // so the result stays valid after the temporary Stream is gone.
    operator Bytes() const { return _bytes; }

private:
    Bytes _bytes;
};

inline constexpr const char* kLibrary = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A player with a name, a level, scores, two pets of one class (the second by ClassWithId), and
// tags with a run of nulls; strings repeat through MemberReference. Laid out as the writer lays it out.
inline Bytes PlayerStream() {
    // A class's member values must follow its declaration in the declared order, which is why tags
    // 4 to 7 appear as references before the objects with those ids are written. ClassWithId 6
    // carries no names or types; its values follow at once and are read by the layout of object 5.
    // The four items of array 7 take only three records: "x", one record for two nulls, and a
    // reference to "cat". Changing an id means changing each reference to it as well.
    return Stream()
        .Header(1)
        .U8({0x0C}).I32(2).Text(kLibrary)                        // BinaryLibrary 2
        .U8({0x05}).I32(1).Text("Game.Player").I32(6)            // ClassWithMembersAndTypes 1
        .Text("name").Text("level").Text("scores").Text("pet").Text("friend").Text("tags")
        .U8({0x01, 0x00, 0x07, 0x04, 0x04, 0x06})                // String, Primitive, PrimitiveArray, Class, Class, StringArray
        .U8({0x08})                                              // level: Int32
        .U8({0x08})                                              // scores: Int32[]
        .Text("Game.Pet").I32(2)                                 // pet: Game.Pet in library 2
        .Text("Game.Pet").I32(2)                                 // friend: Game.Pet in library 2
        .I32(2)                                                  // the class's library
        .U8({0x06}).I32(3).Text("Ann")                           // name: BinaryObjectString 3
        .I32(42)                                                 // level
        .U8({0x09}).I32(4)                                       // scores -> 4
        .U8({0x09}).I32(5)                                       // pet -> 5
        .U8({0x09}).I32(6)                                       // friend -> 6
        .U8({0x09}).I32(7)                                       // tags -> 7
        .U8({0x0F}).I32(4).I32(3).U8({0x08}).I32(1).I32(2).I32(-3)  // ArraySinglePrimitive 4: Int32 x3
        .U8({0x05}).I32(5).Text("Game.Pet").I32(2).Text("kind").Text("age")
        .U8({0x01, 0x00}).U8({0x07}).I32(2)                      // kind: String, age: Int16; library 2
        .U8({0x06}).I32(8).Text("cat")                           // kind: BinaryObjectString 8
        .U8({0x03, 0x00})                                        // age 3
        .U8({0x01}).I32(6).I32(5)                                // ClassWithId 6, declaration of 5
        .U8({0x09}).I32(3)                                       // kind -> "Ann"
        .U8({0x0C, 0x00})                                        // age 12
        .U8({0x11}).I32(7).I32(4)                                // ArraySingleString 7, 4 items
        .U8({0x06}).I32(9).Text("x")                             // "x"
        .U8({0x0D, 0x02})                                        // ObjectNullMultiple256: 2 nulls
        .U8({0x09}).I32(8)                                       // -> "cat"
        .End();
}

// Compares two value graphs by structure and content.
inline ::testing::AssertionResult Same(const engine::nrbf::Value& a, const engine::nrbf::Value& b,
                                       const std::string& at = "root") {
    using namespace engine::nrbf;
    // Puts the path in front of the reason, so a mismatch deep in the graph reads like
    // "root.pet.kind: strings differ".
    const auto fail = [&](std::string_view why) { return ::testing::AssertionFailure() << at << ": " << why; };
    const auto sameItems = [&](const std::vector<Value>& x, const std::vector<Value>& y) {
        if (x.size() != y.size()) return fail("item counts differ");
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Returns the nested failure untouched, since it already holds the full path, for
            // example "root.tags[3]".
            if (auto r = Same(x[i], y[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        }
        return ::testing::AssertionSuccess();
    };
    // With the kinds known to be equal, the branches below need only ask a which kind it is.
    if (a.node().index() != b.node().index()) return fail("kinds differ");
    if (a.IsNull()) return ::testing::AssertionSuccess();
    if (const Primitive* p = a.AsPrimitive()) {
        const Primitive* q = b.AsPrimitive();
        return q && *p == *q ? ::testing::AssertionSuccess() : fail("primitives differ");
    }
    if (a.AsString()) {
        // Compares text and not identity, so a graph that shares one string matches a graph that
        // holds two equal copies.
        return a.Text() == b.Text() ? ::testing::AssertionSuccess() : fail("strings differ");
    }
    if (const ClassObject* x = a.AsClass()) {
        const ClassObject* y = b.AsClass();
        if (!y) return fail("kinds differ");
        if (x->name != y->name || x->library != y->library) return fail("class names differ");
        // Must come before the loop, which indexes y's members by x's count.
        if (x->members.size() != y->members.size()) return fail("member counts differ");
        for (std::size_t i = 0; i < x->members.size(); ++i) {
            const Member& m = x->members[i];
            // Members are matched by position, so the same members in another order count as a
            // difference.
            if (m.name != y->members[i].name) return fail("member names differ: " + m.name);
            if (!(m.type == y->members[i].type)) return fail("member declarations differ: " + m.name);
            if (auto r = Same(m.value, y->members[i].value, at + "." + m.name); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (const PrimitiveArray* x = a.AsPrimitiveArray()) {
        const PrimitiveArray* y = b.AsPrimitiveArray();
        if (!y) return fail("kinds differ");
        // The element type is compared as well, so two empty arrays of different types are not
        // equal.
        return x->type == y->type && x->items == y->items ? ::testing::AssertionSuccess() : fail("primitive arrays differ");
    }
    if (const ObjectArray* x = a.AsObjectArray()) {
        const ObjectArray* y = b.AsObjectArray();
        return y ? sameItems(x->items, y->items) : fail("kinds differ");
    }
    if (const StringArray* x = a.AsStringArray()) {
        const StringArray* y = b.AsStringArray();
        return y ? sameItems(x->items, y->items) : fail("kinds differ");
    }
    // The last kind left. A kind without a branch above would leave both pointers null and be
    // reported as a difference instead of passing unnoticed.
    const BinaryArray* x = a.AsBinaryArray();
    const BinaryArray* y = b.AsBinaryArray();
    if (!x || !y) return fail("kinds differ");
    // The shape is checked before the items because item counts alone can't tell it: lengths {2,
    // 3} and {3, 2} both hold six.
    if (x->arrayType != y->arrayType || x->lengths != y->lengths || x->lowerBounds != y->lowerBounds ||
        !(x->elementType == y->elementType)) {
        return fail("array shapes differ");
    }
    return sameItems(x->items, y->items);
}

}  // namespace nrbf_test
