/*
 * Checks the text form that ValueMapFile gives a Value tree, in both directions: what serialize()
 * writes, parse() must read back with the same types, and cut, damaged or malformed text must be
 * refused with a reason. everyType() builds the sample that the round trip, truncation and damage
 * tests share. A refusal is expected to give false, a null value and a filled error.
 */
#include "engine/ValueMapFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueMapFile;
using engine::ValueMapIntKey;
using engine::ValueVector;

ValueMap everyType()
{
    ValueMap inner{{"deep", Value(ValueVector{Value(ValueMap{{"x", Value(1)}}), Value()})}};
    // Several entries hold what text loses easily: 0.1 + 0.2 needs 17 significant digits to come
    // back as the same double, and the smallest denormal float must not turn into zero. The tricky
    // string is given its length, 40, because a plain C string would end at the nul after 29
    // characters.
    return ValueMap{
        {"none", Value()},
        {"int", Value(std::numeric_limits<int>::min())},
        {"unsigned", Value(std::numeric_limits<unsigned int>::max())},
        {"int64", Value(int64_t(1) << 40)},
        {"int64 min", Value(std::numeric_limits<int64_t>::min())},
        {"float", Value(0.1f)},
        {"float tiny", Value(std::numeric_limits<float>::denorm_min())},
        {"double", Value(0.1 + 0.2)},
        {"double max", Value(std::numeric_limits<double>::max())},
        {"infinity", Value(-std::numeric_limits<double>::infinity())},
        {"true", Value(true)},
        {"false", Value(false)},
        {"empty string", Value("")},
        {"tricky string", Value(std::string("quote\" back\\ nl\n cr\r tab\t nul\0 bell\x07 end", 40))},
        {"utf8 \xe3\x81\x82 key \"quoted\"", Value("\xe3\x81\x93\xe3\x82\x93 \xf0\x9f\x8c\x9f")},
        {"vector", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{})})},
        {"int keys", Value(ValueMapIntKey{{-3, Value("minus")}, {0, Value(0.5)}, {7, Value(ValueMapIntKey{})}})},
        {"nested", Value(inner)},
    };
}

TEST(ValueMapFileTest, RoundTripsEveryTypeExactly)
{
    const ValueMap original = everyType();
    const std::string text = ValueMapFile::serialize(original);
    Value back;
    std::string error;
    ASSERT_TRUE(ValueMapFile::parse(text, back, error)) << error;
    // Equality includes the type, so an unsigned that came back as an int64 of the same number
    // would fail here.
    EXPECT_EQ(back, Value(original));
    EXPECT_EQ(back.asValueMap().at("tricky string").asString().size(), 40u);
    // Same content, same bytes: the file can be compared and diffed.
    EXPECT_EQ(ValueMapFile::serialize(back), text);

    const ValueVector list{Value(1), Value(ValueMap{{"a", Value(2.5f)}})};
    // A list can be the root as well as a map. back still holds the first result, which this parse
    // has to replace.
    ASSERT_TRUE(ValueMapFile::parse(ValueMapFile::serialize(list), back, error)) << error;
    EXPECT_EQ(back, Value(list));
}

TEST(ValueMapFileTest, EveryTruncationIsRejected)
{
    const std::string text = ValueMapFile::serialize(everyType());
    // Every proper prefix that stops before the closing brace must fail, never half-read.
    const size_t lastBrace = text.rfind('}');
    // The longest prefix tried has lastBrace characters and so lacks the outermost closing brace.
    // Longer ones are left out, since text that ends right after that brace may already be
    // complete.
    for (size_t length = 0; length < lastBrace + 1; ++length) {
        // Starts non-null, so isNull() below proves that a failed parse clears its output.
        Value out(5);
        std::string error;
        ASSERT_FALSE(ValueMapFile::parse(text.substr(0, length), out, error)) << "length " << length;
        EXPECT_TRUE(out.isNull());
        EXPECT_FALSE(error.empty());
    }
}

TEST(ValueMapFileTest, DamagedBytesNeverCrashOrHalfRead)
{
    const std::string text = ValueMapFile::serialize(everyType());
    const char replacements[] = {'\0', '"', '\\', '{', '}', '[', ']', '\n', 'x', '9', '\xff'};
    for (size_t i = 0; i < text.size(); i += 3) {
        for (const char r : replacements) {
            std::string damaged = text;
            damaged[i] = r;
            Value out;
            std::string error;
            // Some damage leaves valid text, such as a 9 put over another digit, so success is
            // accepted here.
            if (!ValueMapFile::parse(damaged, out, error)) {
                ASSERT_TRUE(out.isNull()) << "offset " << i;
                ASSERT_FALSE(error.empty());
            }
        }
    }
}

TEST(ValueMapFileTest, MalformedTextsGiveAReason)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not a value file"},
        {"{ \"a\" i 1 }", "not a value file"},
        {"#pomu-values 2\n{}", "not a value file"},
        {"#pomu-values 1\n{\n \"a\" i 1x\n}", "line 3: bad int"},
        {"#pomu-values 1\n{ \"a\" i 99999999999 }", "bad int"},
        {"#pomu-values 1\n{ \"a\" u -1 }", "bad unsigned int"},
        {"#pomu-values 1\n{ \"a\" q 1 }", "unknown value tag"},
        {"#pomu-values 1\n{ \"a\" b yes }", "bad bool"},
        {"#pomu-values 1\n{ \"a\" s \"x\\q\" }", "unknown escape"},
        {"#pomu-values 1\n{ \"a\" s \"x\\x4\" }", "bad \\x escape"},
        {"#pomu-values 1\n{ a i 1 }", "expected a quoted string"},
        {"#pomu-values 1\n{ \"a\" i 1 \"a\" i 2 }", "duplicate key"},
        {"#pomu-values 1\n#{ 1 i 1 1 i 2 }", "duplicate key"},
        {"#pomu-values 1\n[ i 1 } ", "unexpected"},
        {"#pomu-values 1\n{ } {", "after the end"},
        {"#pomu-values 1\n{ \"a\" s \"line\nbreak\" }", "line break inside a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Value out;
        std::string error;
        EXPECT_FALSE(ValueMapFile::parse(c.text, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(out.isNull());
    }
}

TEST(ValueMapFileTest, DeepNestingIsRefusedNotOverflowed)
{
    std::string text = "#pomu-values 1\n";
    // No bracket is closed, so the text is incomplete too; the depth error must come on the way
    // down, before the end of the text or of the stack.
    for (int i = 0; i < 100000; ++i)
        text += "[ ";
    Value out;
    std::string error;
    EXPECT_FALSE(ValueMapFile::parse(text, out, error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

} // namespace
