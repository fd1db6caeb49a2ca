// Bad input must end in a FormatError that says what is wrong, never in a crash or a partial graph.
#include <gtest/gtest.h>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "tests/engine/storage/NrbfTestSupport.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::Stream;

// One bad input and a piece of the message it must produce. Keep a row wrong in a single way, or
// the reader may stop at another fault first and report something else.
struct Corrupt {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    engine::Bytes bytes;
    const char* error;  // part of the expected message
};
// GoogleTest finds this by its argument type and prints the row's name in a failure; without it
// the struct would be dumped as raw bytes.
void PrintTo(const Corrupt& row, std::ostream* out) { *out << row.name; }

// The default fits rows whose root is object 1; RootNeverDefined asks for 5 and then defines 1.
Stream WithHeader(std::int32_t rootId = 1) {
    Stream stream;
    stream.Header(rootId);
    return stream;
}

// Object arrays nested in place, deeper than the reader allows.
engine::Bytes NestedTooDeep() {
    Stream stream = WithHeader();
    // Each array declares one item and the next array record fills it, so the depth grows by one a
    // turn. The ids 1 to 600 differ, so no duplicate id can be reported before the depth limit is
    // reached.
    for (int i = 1; i <= 600; ++i) stream.U8({0x10}).I32(i).I32(1);
    // The null fills the last open slot and so completes all 600 arrays, which leaves depth as the
    // one reason to refuse the stream.
    stream.U8({0x0A});
    return stream.End();
}

std::vector<Corrupt> CorruptStreams() {
    // Builds a complete stream around one item given as raw bytes: {0x09, 99, 0, 0, 0} is a
    // reference to object 99, with the id in little-endian order. The end record is already added,
    // so this suits faults that lie in the item itself.
    const auto objectArrayOf = [](std::initializer_list<int> item) {
        return WithHeader().U8({0x10}).I32(1).I32(1).U8(item).End().bytes();
    };
    // A system class "C" whose one member is declared as the class "Game.D" of library 2.
    const auto classMember = [](std::initializer_list<int> value) {
        // The stream is left open, without an end record, because the rows still append an id, a
        // number or a further record after the value. Ids 1 and 2 are taken by the class and the
        // library, so new objects there use 3.
        return WithHeader().U8({0x0C}).I32(2).Text("Game").U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x04})
            .Text("Game.D").I32(2).U8(value);
    };
    // Some sums behind the rows: the length byte 7F asks for 127 bytes when two are left; FF FF FF
    // FF 7F carries five groups of seven bits, 35 in all, more than a 32-bit length holds; a null
    // run of 5 does not fit an array of 2. A huge primitive array is measured against the
    // remaining input, since its items take up bytes. A huge object array needs a fixed limit
    // instead, because a null run can stand for any number of items in a few bytes.
    return {
        {"Empty", {}, "truncated"},
        {"HeaderCutShort", Stream().U8({0x00, 0x01, 0x00}), "truncated"},
        {"HeaderOnly", WithHeader(), "truncated"},
        {"NoEndRecord", WithHeader().U8({0x06}).I32(1).Text("ok"), "truncated"},
        {"NotAStream", Stream().U8({'P', 'K', 3, 4, 20, 0, 0, 0}), "does not start with a header"},
        {"WrongVersion", Stream().U8({0x00}).I32(1).I32(-1).I32(2).I32(0).End(), "unsupported version 2.0"},
        {"UnknownRecordType", WithHeader().U8({0x30}), "unknown record type 48"},
        {"MethodCallRecord", WithHeader().U8({0x15}), "unknown record type 21"},
        {"ReferenceAtTopLevel", WithHeader().U8({0x09}).I32(1).End(), "record type 9 is not allowed"},
        {"EndRecordInsideAnArray", WithHeader().U8({0x10}).I32(1).I32(2).End(), "record type 11 is not allowed"},
        {"StringLongerThanInput", WithHeader().U8({0x06}).I32(1).U8({0x7F, 'a', 'b'}), "exceeds the remaining input"},
        {"StringLengthOverflow", WithHeader().U8({0x06}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "out of range"},
        {"InvalidUtf8", WithHeader().U8({0x06}).I32(1).U8({0x02, 0xC3, 0x28}).End(), "UTF-8"},
        {"OverlongUtf8", WithHeader().U8({0x06}).I32(1).U8({0x02, 0xC0, 0xAF}).End(), "UTF-8"},
        {"ObjectIdZero", WithHeader().U8({0x06}).I32(0).Text("x").End(), "reserved"},
        {"PrimitiveArrayLengthPastInput", WithHeader().U8({0x0F}).I32(1).I32(0x7FFFFFFF).U8({0x08}).I32(0).End(),
         "exceeds the remaining input"},
        {"ObjectArrayOfAbsurdLength",
         WithHeader().U8({0x10}).I32(1).I32(0x7FFFFFFF).U8({0x0E}).I32(0x7FFFFFFF).End(), "more than"},
        {"NegativeArrayLength", WithHeader().U8({0x10}).I32(1).I32(-1).End(), "negative array length"},
        {"MemberCountPastInput", WithHeader().U8({0x04}).I32(1).Text("C").I32(1000000).End(), "exceeds the remaining input"},
        {"ArrayRankOutOfRange", WithHeader().U8({0x07}).I32(1).U8({0x02}).I32(1000).End(), "rank 1000"},
        {"ArrayDimensionsMultiplyPastTheLimit",
         WithHeader().U8({0x07}).I32(1).U8({0x02}).I32(3).I32(0x7FFFFFFF).I32(0x7FFFFFFF).I32(0x7FFFFFFF).End(),
         "more than"},
        {"UnknownArrayType", WithHeader().U8({0x07}).I32(1).U8({0x09}).I32(1).I32(1).End(), "unknown array type"},
        {"DanglingReference", objectArrayOf({0x09, 99, 0, 0, 0}), "object 99 which is never defined"},
        {"RootNeverDefined", WithHeader(5).U8({0x06}).I32(1).Text("ok").End(), "root object 5"},
        {"DuplicateObjectId", WithHeader().U8({0x10}).I32(1).I32(1).U8({0x06}).I32(1).Text("x").End(),
         "object id 1 is defined twice"},
        {"DuplicateLibraryId", WithHeader().U8({0x0C}).I32(2).Text("a").U8({0x0C}).I32(2).Text("b").End(),
         "library id 2 is defined twice"},
        {"UnknownLibrary", WithHeader().U8({0x05}).I32(1).Text("C").I32(0).I32(7).End(), "library 7 is never defined"},
        {"ClassWithIdBeforeItsDeclaration", WithHeader().U8({0x01}).I32(1).I32(3).End(), "not read before"},
        {"NullRunOverrunsTheArray", WithHeader().U8({0x11}).I32(1).I32(2).U8({0x0D, 0x05}).End(), "overruns"},
        {"EmptyNullRun", WithHeader().U8({0x11}).I32(1).I32(2).U8({0x0D, 0x00}).End(), "must not be empty"},
        {"NullRunAsAClassMember",
         WithHeader().U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x02}).U8({0x0D, 0x02}).End(), "outside an array"},
        {"BoxedNullType", objectArrayOf({0x08, 0x11}), "unknown primitive type 17"},
        {"BoxedUnusedType", objectArrayOf({0x08, 0x04}), "unknown primitive type 4"},
        {"BadDecimalText", objectArrayOf({0x08, 0x05, 0x03, '1', ',', '5'}), "decimal"},
        {"BadChar", objectArrayOf({0x08, 0x03, 0xFF}), "char"},
        {"UnknownMemberType", WithHeader().U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x09}).End(),
         "unknown member type 9"},
        {"CyclicReference",
         WithHeader().U8({0x10}).I32(1).I32(1).U8({0x09}).I32(2).U8({0x10}).I32(2).I32(1).U8({0x09}).I32(1).End(),
         "cyclic reference"},
        {"StringMemberReferringToAClass",
         WithHeader().U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x01}).U8({0x09}).I32(2)
             .U8({0x04}).I32(2).Text("D").I32(0).End(),
         "does not fit"},
        {"ClassInPlaceOfAString",
         WithHeader().U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x01}).U8({0x04}).I32(2).Text("D").I32(0).End(),
         "where a string is declared"},
        // The writer refuses each of these graphs, so the reader must too.
        {"StringInAClassMember", classMember({0x06}).I32(3).Text("x").End(), "a string where a class is declared"},
        {"ReferenceToAStringInAClassMember",
         classMember({0x09}).I32(3).U8({0x06}).I32(3).Text("x").End(), "does not fit"},
        {"BoxedValueInAClassMember", classMember({0x08, 0x08}).I32(7).End(), "a primitive value where a class"},
        {"BoxedValueInAStringMember",
         WithHeader().U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x01}).U8({0x08, 0x08}).I32(7).End(),
         "a primitive value where a string"},
        {"ObjectArrayInAStringArrayMember",
         WithHeader().U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x06}).U8({0x10}).I32(2).I32(0).End(),
         "an object array where a string array"},
        {"PrimitiveArrayOfAnotherType",
         WithHeader().U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x07}).U8({0x08})
             .U8({0x0F}).I32(2).I32(1).U8({0x06}).U8({0, 0, 0, 0, 0, 0, 0, 0}).End(),
         "a primitive array where a matching primitive array"},
        {"ClassWithoutAName", WithHeader().U8({0x04}).I32(1).U8({0x00}).I32(0).End(), "a class without a name"},
        {"MemberClassWithoutAName",
         WithHeader().U8({0x0C}).I32(2).Text("Game").U8({0x04}).I32(1).Text("C").I32(1).Text("m").U8({0x04})
             .U8({0x00}).I32(2).U8({0x0A}).End(),
         "a class without a name"},
        {"LibraryWithoutAName", WithHeader().U8({0x0C}).I32(2).U8({0x00}).End(), "library 2 has no name"},
        {"RecordsNestedTooDeep", NestedTooDeep(), "nested deeper"},
    };
}

class CorruptStream : public ::testing::TestWithParam<Corrupt> {};

// Checks both ways in: Read must throw a FormatError, and TryRead must return nothing and hand
// back the same reason through its string.
TEST_P(CorruptStream, IsRejectedWithAClearError) {
    const Corrupt& row = GetParam();
    try {
        Read(row.bytes);
        // Reached when Read returns normally. An exception of another type is not caught below and
        // ends the test as a failure too.
        ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(row.error), std::string::npos) << message;
        EXPECT_TRUE(message.starts_with("at byte ")) << message;
        // Equal is allowed: input that ends too soon may be noticed right at its end, and for the
        // Empty row both sides are 0.
        EXPECT_LE(error.offset(), row.bytes.size());
    }
    std::string reported;
    EXPECT_EQ(TryRead(row.bytes, &reported), std::nullopt);
    EXPECT_NE(reported.find(row.error), std::string::npos) << reported;
}

INSTANTIATE_TEST_SUITE_P(Streams, CorruptStream, ::testing::ValuesIn(CorruptStreams()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CorruptStream, EveryTruncationOfAValidStreamIsRejected) {
    const engine::Bytes whole = nrbf_test::PlayerStream();
    // If the whole stream were refused, refusing its cuts would prove nothing.
    ASSERT_TRUE(TryRead(whole));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const engine::Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        std::string error;
        EXPECT_FALSE(TryRead(cut, &error)) << "a stream cut at " << length << " bytes was accepted";
        // Which message appears depends on where the cut falls: inside a text or array whose size
        // is already known the length check can fail first, elsewhere the input simply ends.
        const bool saysWhy = error.find("truncated") != std::string::npos ||
                             error.find("exceeds the remaining input") != std::string::npos;
        EXPECT_TRUE(saysWhy) << length << ": " << error;
    }
}

TEST(CorruptStream, ChangedBytesNeverBreakTheReader) {
    // Every byte replaced by a few telling values: each read must either succeed or fail cleanly.
    const engine::Bytes whole = nrbf_test::PlayerStream();
    std::size_t rejected = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // The last value flips one bit and so always differs from the original; the other five may
        // equal it, as 0x00 does where the byte is already 0, and such an attempt leaves the
        // stream valid. A rejection therefore cannot be demanded for each attempt.
        for (const std::uint8_t replacement : {0x00, 0x01, 0x7F, 0x80, 0xFF, static_cast<int>(whole[at] ^ 0x10)}) {
            engine::Bytes changed = whole;
            changed[at] = replacement;
            if (!TryRead(changed)) ++rejected;
        }
    }
    // Six attempts are made at each position, so this asks for more than one refusal per position
    // on average. It would catch a reader that had stopped checking.
    EXPECT_GT(rejected, whole.size()) << "most changes must be caught";
}

}  // namespace
