/*
 * Builds object graphs in memory, writes them, reads them back and compares the two, so the model
 * is the reference here and not the byte layout. Graph supplies the large example for the value
 * and sharing tests and, once written, one of the two seeds for the mutation test. Smaller models
 * cover null runs, kinds of root, nesting depth and inconsistent graphs that the writer must
 * refuse with a FormatError. The last test changes valid streams at random from a fixed seed and
 * passes each one to AgreementFailure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "tests/engine/storage/NrbfAgreement.h"
#include "tests/engine/storage/NrbfTestSupport.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::Same;

// Occurrences expects this text exactly once in a whole saved graph, so no other string in Graph
// may contain it.
constexpr const char* kLibrary = "Game, Version=1.0.0.0";

std::size_t Occurrences(const engine::Bytes& bytes, std::string_view text) {
    std::size_t count = 0;
    auto at = bytes.begin();
    // This compares char with an unsigned byte, so text should be ASCII: where char is signed, a
    // byte such as 0xC3 would never match. Stepping on by one byte also counts overlapping hits.
    while ((at = std::search(at, bytes.end(), text.begin(), text.end())) != bytes.end()) {
        ++count;
        ++at;
    }
    return count;
}

// All missions have the same member names and types, which lets the writer share one declaration
// among them. done follows from goal: 3 gives false, 9 gives true.
std::shared_ptr<ClassObject> Mission(std::int32_t goal, const char* text) {
    auto mission = ClassObject::Make("Game.Mission", kLibrary);
    mission->Add("goal", Value(goal)).Add("text", Value(text)).Add("done", Value(goal > 5));
    return mission;
}

// Every kind of value and record a saved graph uses.
struct Graph {
    // Held as fields so that several parts of the graph can point at the same object. The two have
    // equal class and text but are separate objects, which lets the sharing test tell shared from
    // merely similar.
    std::shared_ptr<ClassObject> first = Mission(3, "repeated-text");
    std::shared_ptr<ClassObject> second = Mission(9, "repeated-text");
    Value root;

    Graph() {
        auto primitives = ClassObject::Make("Game.Primitives", kLibrary);
        // The integers sit at the edges of their ranges. é takes two bytes in UTF-8 and the emoji
        // four; the decimal is kept as text, so its trailing zero must survive; 638000000000000000
        // is below 2^62, so the added high bit does not overlap it and both must come back.
        primitives->Add("bool", Value(true))
            .Add("byte", Value(std::uint8_t{255}))
            .Add("sbyte", Value(std::int8_t{-128}))
            .Add("int16", Value(std::int16_t{-32768}))
            .Add("uint16", Value(std::uint16_t{65535}))
            .Add("int32", Value(std::numeric_limits<std::int32_t>::min()))
            .Add("uint32", Value(std::numeric_limits<std::uint32_t>::max()))
            .Add("int64", Value(std::numeric_limits<std::int64_t>::min()))
            .Add("uint64", Value(std::numeric_limits<std::uint64_t>::max()))
            .Add("single", Value(-0.1f))
            .Add("double", Value(1e300))
            .Add("char", Value(Char{U'é'}))
            .Add("emoji", Value(Char{U'\U0001F600'}))
            .Add("decimal", Value(Decimal{"-12.50"}))
            .Add("when", Value(DateTime{(std::int64_t{1} << 62) | 638000000000000000LL}))
            .Add("span", Value(TimeSpan{-36000000000LL}))
            .Add("text", Value("Zoë ไทย 漢字"))
            .Add("empty", Value(""));

        auto scores = std::make_shared<PrimitiveArray>();
        scores->type = PrimitiveType::Double;
        scores->items = {0.5, -2.0, 1e-9};
        // Placed in both objects and jagged below, so one array is reached through two kinds of
        // container and must come back as one object.
        auto bytes = std::make_shared<PrimitiveArray>();
        bytes->type = PrimitiveType::Byte;
        bytes->items = {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{255}};

        auto names = std::make_shared<StringArray>();
        names->items = {Value("repeated-text"), Value(), Value("b"), Value(), Value()};

        auto objects = std::make_shared<ObjectArray>();
        objects->items = {Value(first), Value(), Value(std::int64_t{5}), Value("inline"), Value(bytes), Value()};

        auto grid = std::make_shared<BinaryArray>();
        grid->arrayType = BinaryArrayType::Rectangular;
        grid->lengths = {2, 3};
        grid->elementType = MemberType::Of(PrimitiveType::Int32);
        for (std::int32_t i = 0; i < 6; ++i) grid->items.emplace_back(i * 10);

        auto offset = std::make_shared<BinaryArray>();
        offset->arrayType = BinaryArrayType::SingleOffset;
        offset->lengths = {3};
        // With a length of 3 the indexes run from 5 to 7, and the bound must survive along with
        // the length.
        offset->lowerBounds = {5};
        offset->elementType = MemberType::Class("Game.Mission", kLibrary);
        offset->items = {Value(second), Value(), Value(Mission(1, "third"))};

        auto jagged = std::make_shared<BinaryArray>();
        jagged->arrayType = BinaryArrayType::Jagged;
        jagged->lengths = {2};
        jagged->elementType = MemberType::PrimitiveArray(PrimitiveType::Byte);
        jagged->items = {Value(bytes), Value()};

        // A typed array member: declared by its array class name, held as a general array.
        auto list = std::make_shared<BinaryArray>();
        list->lengths = {4};
        list->elementType = MemberType::Class("Game.Mission", kLibrary);
        list->items = {Value(first), Value(Mission(2, "fourth")), Value(), Value()};

        auto version = ClassObject::Make("System.Version", "");
        version->Add("_Major", Value(std::int32_t{1})).Add("_Minor", Value(std::int32_t{2}));

        auto save = ClassObject::Make("Game.Save", kLibrary);
        // first and shared hold the same pointer. missing needs an explicit type, since a null has
        // none to offer; anything is declared Object over an Int32, so the value has to carry its
        // own type. note is the fourth use of "repeated-text", after the two missions and names.
        save->Add("primitives", Value(primitives))
            .Add("first", Value(first))
            .Add("second", Value(second))
            .Add("shared", Value(first))
            .Add("missing", Value(), MemberType::Class("Game.Mission", kLibrary))
            .Add("anything", Value(std::int32_t{77}), MemberType::Object())
            .Add("note", Value("repeated-text"))
            .Add("scores", Value(scores))
            .Add("names", Value(names))
            .Add("objects", Value(objects))
            .Add("grid", Value(grid))
            .Add("offset", Value(offset))
            .Add("jagged", Value(jagged))
            .Add("list", Value(list), MemberType::Class("Game.Mission[]", kLibrary))
            .Add("version", Value(version));
        root = Value(save);
    }
};

TEST(NrbfRoundTrip, KeepsEveryValueAndDeclaration) {
    const Graph graph;
    const Value read = Read(Write(graph.root));
    EXPECT_TRUE(Same(read, graph.root));
}

TEST(NrbfRoundTrip, SharesRepeatedClassesStringsAndObjects) {
    const Graph graph;
    const engine::Bytes bytes = Write(graph.root);
    // Three missions, one declaration: member names only appear in declarations.
    EXPECT_EQ(Occurrences(bytes, "goal"), 1u);
    // The graph uses this text four times, so the three later uses must be references to the
    // first.
    EXPECT_EQ(Occurrences(bytes, "repeated-text"), 1u);
    EXPECT_EQ(Occurrences(bytes, kLibrary), 1u);

    const Value read = Read(bytes);
    const ClassObject* save = read.AsClass();
    ASSERT_NE(save, nullptr);
    const ObjectArray* objects = save->At("objects").AsObjectArray();
    const BinaryArray* offset = save->At("offset").AsBinaryArray();
    const BinaryArray* jagged = save->At("jagged").AsBinaryArray();
    ASSERT_TRUE(objects && offset && jagged);
    // Comparing identities shows sharing, which equal contents cannot: two copies of one mission
    // would pass a comparison by value.
    const void* first = save->At("first").Identity();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, save->At("shared").Identity()) << "one object, two members";
    EXPECT_NE(first, save->At("second").Identity());
    EXPECT_EQ(first, objects->items[0].Identity());
    EXPECT_EQ(save->At("second").Identity(), offset->items[0].Identity());
    EXPECT_EQ(objects->items[4].Identity(), jagged->items[0].Identity());
}

class NullRun : public ::testing::TestWithParam<std::size_t> {};

TEST_P(NullRun, CollapsesIntoOneRecordAndReadsBack) {
    const std::size_t nulls = GetParam();
    auto names = std::make_shared<StringArray>();
    names->items.emplace_back("a");
    // The new slots default to null, so the run sits between "a" and "z" and must end exactly
    // where "z" begins; objects below holds nothing but nulls.
    names->items.resize(1 + nulls);
    names->items.emplace_back("z");
    auto objects = std::make_shared<ObjectArray>();
    objects->items.resize(nulls);
    auto root = ClassObject::Make("Game.Runs", kLibrary);
    root->Add("names", Value(names)).Add("objects", Value(objects));

    const engine::Bytes bytes = Write(Value(root));
    // The two arrays hold twice the given number of nulls. At one byte each, a run of 255 would
    // already need 510 bytes, so the limit bites from there on; for 1 and 2 the comparison of
    // graphs does the work.
    EXPECT_LT(bytes.size(), 150u) << "nulls are not written one by one";
    EXPECT_TRUE(Same(Read(bytes), Value(root)));
}

// 255 is the longest run that fits a one-byte count and 256 the first that needs a wider one;
// 70000 is also more than 16 bits can hold.
INSTANTIATE_TEST_SUITE_P(Lengths, NullRun, ::testing::Values(1, 2, 255, 256, 1000, 70000));

TEST(NrbfRoundTrip, RootsMayBeNullAStringOrAnArray) {
    auto array = std::make_shared<PrimitiveArray>();
    array->type = PrimitiveType::Char;
    array->items = {Char{U'a'}, Char{U'ж'}};
    for (const Value& root : {Value(), Value("only text"), Value(array), Value(std::make_shared<ObjectArray>())}) {
        EXPECT_TRUE(Same(Read(Write(root)), root));
    }
}

TEST(NrbfRoundTrip, ADeepGraphIsBoundedByTheDepthLimit) {
    // A chain of nested objects; the writer is not recursive, the reader refuses past its limit.
    Value chain;
    // Built from the inside out: the first node gets a null next, and each turn wraps the chain so
    // far. 600 lies between the default limit and the 1000 set below, and has to stay there for
    // both halves of the test to hold.
    for (int i = 0; i < 600; ++i) {
        auto node = ClassObject::Make("Game.Node", kLibrary);
        node->Add("next", chain, MemberType::Class("Game.Node", kLibrary));
        chain = Value(node);
    }
    const engine::Bytes bytes = Write(chain);
    try {
        Read(bytes);
        ADD_FAILURE() << "a 600-deep graph was accepted";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("deeper"), std::string::npos) << error.what();
    }
    ReadLimits generous;
    // The same bytes are accepted once the limit is raised, which shows that depth was the sole
    // reason for the refusal.
    generous.maxDepth = 1000;
    EXPECT_TRUE(Same(Read(bytes, generous), chain));
}

struct BadModel {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture; the model is built
    // when the test runs, not when the table is.
    Value (*make)();
};
void PrintTo(const BadModel& row, std::ostream* out) { *out << row.name; }

class WriterRejects : public ::testing::TestWithParam<BadModel> {};

TEST_P(WriterRejects, AnInconsistentModel) {
    // Built outside EXPECT_THROW, so that an error while making the model is not taken for the
    // writer's refusal.
    const Value model = GetParam().make();
    EXPECT_THROW(Write(model), FormatError);
}

// Takes value and declared type separately so that they can disagree. The object's own name and
// library are valid, which leaves the member as the reason to refuse it.
Value WithMember(Value value, MemberType type) {
    auto object = ClassObject::Make("Game.Bad", kLibrary);
    object->Add("member", std::move(value), std::move(type));
    return Value(object);
}

// A bare Int32 is no object and so cannot be a root. An Int16 of 7 is refused in an Int32 member
// although the number would fit, since types are matched and not converted. 0xD800 is half of a
// surrogate pair and has no UTF-8 form; the byte C3 must be followed by a continuation byte, which
// "(" is not.
INSTANTIATE_TEST_SUITE_P(
    Models, WriterRejects,
    ::testing::Values(
        BadModel{"PrimitiveRoot", [] { return Value(std::int32_t{1}); }},
        BadModel{"StringInAnInt32Member", [] { return WithMember(Value("7"), MemberType::Of(PrimitiveType::Int32)); }},
        BadModel{"Int16InAnInt32Member",
                 [] { return WithMember(Value(std::int16_t{7}), MemberType::Of(PrimitiveType::Int32)); }},
        BadModel{"NullInAPrimitiveMember", [] { return WithMember(Value(), MemberType::Of(PrimitiveType::Boolean)); }},
        BadModel{"ClassInAStringMember",
                 [] { return WithMember(Value(ClassObject::Make("Game.X", kLibrary)), MemberType::String()); }},
        BadModel{"BoxedValueInAClassMember",
                 [] { return WithMember(Value(1.0), MemberType::Class("Game.X", kLibrary)); }},
        BadModel{"InvalidUtf8", [] { return WithMember(Value("\xC3("), MemberType::String()); }},
        BadModel{"CommaDecimal", [] { return WithMember(Value(Decimal{"1,5"}), MemberType::Of(PrimitiveType::Decimal)); }},
        BadModel{"SurrogateChar", [] { return WithMember(Value(Char{0xD800}), MemberType::Of(PrimitiveType::Char)); }},
        BadModel{"ClassWithoutLibraryInDeclaration",
                 [] { return WithMember(Value(), MemberType::Class("Game.X", "")); }},
        BadModel{"UnnamedClass", [] { return Value(ClassObject::Make("", kLibrary)); }},
        BadModel{"MixedPrimitiveArray",
                 [] {
                     auto array = std::make_shared<PrimitiveArray>();
                     array->type = PrimitiveType::Int32;
                     array->items = {std::int32_t{1}, 2.0};
                     return Value(array);
                 }},
        BadModel{"ArrayLengthsNotMatchingItems",
                 [] {
                     auto array = std::make_shared<BinaryArray>();
                     array->arrayType = BinaryArrayType::Rectangular;
                     array->lengths = {2, 2};
                     array->elementType = MemberType::Object();
                     // Lengths of 2 and 2 ask for four items, and three are given.
                     array->items.resize(3);
                     return Value(array);
                 }},
        BadModel{"LowerBoundsOnAPlainArray",
                 [] {
                     auto array = std::make_shared<BinaryArray>();
                     array->lengths = {1};
                     // The length agrees with the single item, so the bound is what the writer has
                     // to refuse here.
                     array->lowerBounds = {1};
                     array->items.resize(1);
                     return Value(array);
                 }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

// Seeded byte mutations of valid streams: each mutant the reader accepts must survive the
// write-read round trip unchanged.
engine::Bytes Mutate(engine::Bytes bytes, std::mt19937& random) {
    static constexpr std::uint8_t kTelling[] = {0x00, 0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                                                0x0A, 0x0B, 0x0C, 0x0D, 0x0F, 0x10, 0x11, 0x7F, 0x80, 0xFF};
    // Gives a value from 0 to count - 1, so count must be at least 1: for 0 the subtraction would
    // wrap around. The loop's check for empty bytes keeps that rule after an erase has removed the
    // last one.
    const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    const std::size_t edits = 1 + pick(3);
    for (std::size_t edit = 0; edit < edits && !bytes.empty(); ++edit) {
        const std::size_t at = pick(bytes.size());
        switch (pick(5)) {
            case 0: bytes[at] ^= static_cast<std::uint8_t>(1U << pick(8)); break;
            case 1: bytes[at] = kTelling[pick(std::size(kTelling))]; break;
            case 2: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), kTelling[pick(std::size(kTelling))]); break;
            case 3: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
            default: {
                // A copied run of bytes lands elsewhere: whole records move or repeat.
                const std::size_t from = pick(bytes.size());
                // The run is 1 to 16 bytes but stops at the end: with 100 bytes and from at 95, at
                // most 5 are copied.
                const std::size_t length = std::min<std::size_t>(1 + pick(16), bytes.size() - from);
                // A separate copy is required, since a vector's insert may not take its range from
                // the vector itself.
                const engine::Bytes run(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                        bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
            }
        }
    }
    return bytes;
}

TEST(NrbfAgreement, EveryMutantTheReaderAcceptsRoundTrips) {
    const std::vector<engine::Bytes> seeds = {Write(Graph().root), nrbf_test::PlayerStream()};
    for (const engine::Bytes& seed : seeds) ASSERT_EQ(nrbf_test::AgreementFailure(seed), std::nullopt);
    // The fixed seed gives the same mutants on every run with one standard library; the
    // distribution's results may differ between libraries. The generator carries on from mutant to
    // mutant, so repeating number i means running all those before it.
    std::mt19937 random(20261227);
    std::size_t accepted = 0;
    std::size_t failures = 0;
    for (int i = 0; i < 15000 && failures < 5; ++i) {
        const engine::Bytes mutant = Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], random);
        // Counted apart because AgreementFailure gives the same empty answer for a refused mutant
        // and for one that passes.
        if (TryRead(mutant)) ++accepted;
        if (const auto failure = nrbf_test::AgreementFailure(mutant)) {
            ++failures;
            ADD_FAILURE() << "mutant " << i << ": " << *failure;
        }
    }
    // The round trip is only tested on what is accepted: make sure that is a fair share.
    EXPECT_GT(accepted, 600u) << accepted;
}

}  // namespace
