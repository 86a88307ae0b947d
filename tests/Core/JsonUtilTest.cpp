/*
 * Checks the JsonUtil helpers, which parse JSON text into a rapidjson document and read members
 * from it with a caller's default for what is absent or of the wrong type. The reader tests build
 * their input with parsed, which uses rapidjson directly, so a fault in JsonUtil's own parsing
 * does not blur their results. Parse reports failure by throwing, TryParse by its return value and
 * with a nesting limit. The last test ties both halves together: damaged texts go through Parse,
 * and what survives is passed to walk, which compares the readers with each other.
 */
#include "Core/JsonUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// A parse error is recorded as a test failure but does not stop the caller, which still gets the
// document back. The json text is printed with the failure.
rapidjson::Document parsed(const char* json)
{
    rapidjson::Document document;
    document.Parse(json);
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

// Gathers the rows in the order Every visits them. The default of -99 makes a row that is not
// readable as an int visible in the result instead of dropping it. The out parameter is
// overwritten on each call, so a test can reuse one variable.
std::vector<int> everyInt(const rapidjson::Value& object, const char* name, bool* found)
{
    std::vector<int> seen;
    *found = JsonUtil::Every(
        object, name, [&seen](const rapidjson::Value& row) { seen.push_back(JsonUtil::ReadInt(row, -99)); });
    return seen;
}

TEST(JsonUtilTest, EveryVisitsTheArrayInOrder)
{
    const auto document = parsed(
        R"({"rows":[3,1,2],"empty":[],"none":null,"yes":true,"number":4,"text":"ab","object":{"a":1}})");
    bool found = false;
    EXPECT_EQ(everyInt(document, "rows", &found), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(found);
    EXPECT_TRUE(everyInt(document, "missing", &found).empty());
    EXPECT_FALSE(found);
    // Present members that hold no array give no calls but count as found.
    for (const char* name : {"empty", "none", "yes", "number", "text", "object"}) {
        EXPECT_TRUE(everyInt(document, name, &found).empty()) << name;
        EXPECT_TRUE(found) << name;
    }
    // The value form behaves as the document form, and a non-object has no members.
    EXPECT_EQ(everyInt(static_cast<const rapidjson::Value&>(document), "rows", &found),
              (std::vector<int>{3, 1, 2}));
    // Here the array itself is searched for a member called rows; the lookup has to report not
    // found rather than treat the array as an object.
    EXPECT_TRUE(everyInt(document["rows"], "rows", &found).empty());
    EXPECT_FALSE(found);
}

TEST(JsonUtilTest, GroupCallsOnceWithTheMember)
{
    const auto document = parsed(R"({"gogoPomuInfo":{"type":2},"flag":false})");
    int calls = 0;
    int type = 0;
    EXPECT_TRUE(JsonUtil::Group(document, "gogoPomuInfo", [&](const rapidjson::Value& value) {
        ++calls;
        type = JsonUtil::ExtractInt(value, "type", 0);
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(type, 2);
    // Presence decides, not type or truth: the number 2 here and the false below are both handed
    // to the callback, taking calls from 1 to 3.
    EXPECT_TRUE(JsonUtil::Group(document["gogoPomuInfo"], "type", [&](const rapidjson::Value&) { ++calls; }));
    EXPECT_TRUE(JsonUtil::Group(document, "flag", [&](const rapidjson::Value&) { ++calls; }));
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(JsonUtil::Group(document, "missing", [&](const rapidjson::Value&) { ++calls; }));
    EXPECT_EQ(calls, 3);
}

TEST(JsonUtilTest, ParseThrowsOnlyOnSyntaxErrors)
{
    rapidjson::Document document;
    // An unclosed object, an empty text, a null text and a null target all end in an exception
    // derived from std::exception, so callers need one catch for the four.
    EXPECT_THROW(JsonUtil::Parse("{", &document), std::exception);
    EXPECT_THROW(JsonUtil::Parse("", &document), std::exception);
    EXPECT_THROW(JsonUtil::Parse(nullptr, &document), std::exception);
    EXPECT_THROW(JsonUtil::Parse("{}", nullptr), std::exception);
    // The same document took the failed parses above, so this also shows that it can be filled
    // again after them.
    EXPECT_NO_THROW(JsonUtil::Parse("{}", &document));
    EXPECT_TRUE(document.IsObject());
    EXPECT_EQ(document.MemberCount(), 0u);

    std::vector<std::string> names;
    JsonUtil::ParseEvery(R"({"list":[{"n":"a"},{"n":"b"}]})", "list", [&names](const rapidjson::Value& row) {
        names.push_back(JsonUtil::ExtractString(row, "n", ""));
    });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // The callback would empty names if it ran, so the size of 2 checked next proves that a
    // missing list gives no calls and no exception.
    EXPECT_NO_THROW(JsonUtil::ParseEvery("{}", "list", [&names](const rapidjson::Value&) { names.clear(); }));
    EXPECT_EQ(names.size(), 2u);
    EXPECT_THROW(JsonUtil::ParseEvery("[1,", "list", [](const rapidjson::Value&) {}), std::exception);
}

TEST(JsonUtilTest, DeepNestingIsParsedWithoutRecursion)
{
    // Unclosed and closed nestings far deeper than any call stack would take.
    const std::size_t depth = 1000000;
    const std::string open(depth, '[');
    rapidjson::Document document;
    // A parser recursing once per bracket would exhaust the stack here; the unclosed text has to
    // come back as an ordinary syntax error. Parse sets no depth limit of its own, as the closed
    // form below is accepted.
    EXPECT_THROW(JsonUtil::Parse(open.c_str(), &document), std::exception);
    const std::string closed = "{\"a\":" + open + std::string(depth, ']') + "}";
    ASSERT_NO_THROW(JsonUtil::Parse(closed.c_str(), &document));
    bool found = false;
    // Every visits the elements of the outermost array alone. That array has one element, itself
    // an array, so ReadInt falls back and the result is a single -99.
    EXPECT_EQ(everyInt(document, "a", &found), (std::vector<int>{-99}));
    EXPECT_TRUE(found);
    EXPECT_EQ(JsonUtil::ExtractInt(document, "a", 5), 5);
}

TEST(JsonUtilTest, OutsideJsonNestedPastTheLimitIsRefused)
{
    // Builds balanced arrays: nested(3) gives [[[]]], which is three levels deep.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string brackets(1000, '[');
    struct Case {
        std::string json;
        bool parsed;
    };
    // Objects count as levels too. One object around MAX_DEPTH - 1 arrays is exactly MAX_DEPTH and
    // passes; two objects around the same arrays make MAX_DEPTH + 1 and fail. In the second text
    // case the value starts with an escaped quote, which must not end the string, and finishes
    // with an escaped backslash, after which the quote does end it. A scan that misjudges either
    // would lose track of which brackets are structure.
    const std::vector<Case> cases = {
        {nested(JsonUtil::MAX_DEPTH), true},
        {nested(JsonUtil::MAX_DEPTH + 1), false},
        {"{\"a\":" + nested(JsonUtil::MAX_DEPTH - 1) + "}", true},
        {"{\"a\":{\"b\":" + nested(JsonUtil::MAX_DEPTH - 1) + "}}", false},
        {nested(200000), false},
        {std::string(200000, '['), false},
        // Brackets in texts, escaped quotes among them, do not nest.
        {"{\"t\":\"" + brackets + "\"}", true},
        {"{\"t\":\"\\\"" + brackets + "\\\\\"}", true},
        {R"({"a":[1,2})", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // The longest input is 400,000 characters, so the trace shows just the start of it.
        SCOPED_TRACE(c.json.substr(0, 80));
        rapidjson::Document document;
        EXPECT_EQ(JsonUtil::TryParse(c.json.c_str(), c.json.size(), &document), c.parsed);
    }
    rapidjson::Document document;
    // Null arguments give false here, while Parse throws for them.
    EXPECT_FALSE(JsonUtil::TryParse(nullptr, 0, &document));
    EXPECT_FALSE(JsonUtil::TryParse("{}", 2, nullptr));
    // The length bounds the text: what follows it is not read.
    ASSERT_TRUE(JsonUtil::TryParse("{\"n\":7}garbage", 7, &document));
    // The seven bytes passed are exactly the object, so the member is readable; had the rest been
    // included, it would have been a syntax error.
    EXPECT_EQ(JsonUtil::ExtractInt(document, "n", 0), 7);
}

TEST(JsonUtilTest, ExtractIntTakesThe32BitPayload)
{
    const auto document = parsed(R"({"i":-7,"u":4294967295,"big":1099511627781,"t":true,"f":false,"n":null,
                                     "d":1.5,"s":"12","a":[1],"o":{"x":1}})");
    // Integers are cut to their low 32 bits and read as signed: 4294967295 has all 32 bits set and
    // becomes -1.
    EXPECT_EQ(JsonUtil::ExtractInt(document, "i", 5), -7);
    EXPECT_EQ(JsonUtil::ExtractInt(document, "u", 5), -1);
    EXPECT_EQ(JsonUtil::ExtractInt(document, "big", 5), 5); // 2^40 + 5: its low 32 bits
    // Booleans and null count as present with the value 0, so true gives neither 1 nor the
    // default. The default of 5 is kept for absent members and for doubles, strings, arrays and
    // objects.
    EXPECT_EQ(JsonUtil::ExtractInt(document, "t", 5), 0);
    EXPECT_EQ(JsonUtil::ExtractInt(document, "f", 5), 0);
    EXPECT_EQ(JsonUtil::ExtractInt(document, "n", 5), 0);
    EXPECT_EQ(JsonUtil::ExtractInt(document, "missing", 5), 5);
    for (const char* mistyped : {"d", "s", "a", "o"})
        EXPECT_EQ(JsonUtil::ExtractInt(document, mistyped, 5), 5) << mistyped;
    EXPECT_EQ(JsonUtil::ExtractInt(document["a"], "i", 5), 5);
}

TEST(JsonUtilTest, Extract64BitNumbersWithSignExtendedDefaults)
{
    const auto document =
        parsed(R"({"date":4102444800000,"max":18446744073709551615,"neg":-2,"t":true,"d":2.5,"s":"1"})");
    EXPECT_EQ(JsonUtil::ExtractInt64(document, "date", 0), 4102444800000LL);
    // The same 64 bits are read as signed or unsigned: the largest unsigned value is -1 here, and
    // -2 becomes ULLONG_MAX - 1 in ExtractUInt64 below.
    EXPECT_EQ(JsonUtil::ExtractInt64(document, "max", 0), -1);
    EXPECT_EQ(JsonUtil::ExtractInt64(document, "neg", 0), -2);
    EXPECT_EQ(JsonUtil::ExtractInt64(document, "t", 9), 0);
    EXPECT_EQ(JsonUtil::ExtractInt64(document, "missing", -1), -1);
    EXPECT_EQ(JsonUtil::ExtractInt64(document, "d", 9), 9);
    EXPECT_EQ(JsonUtil::ExtractInt64(document, "s", 9), 9);

    EXPECT_EQ(JsonUtil::ExtractUInt64(document, "max", 0), ULLONG_MAX);
    EXPECT_EQ(JsonUtil::ExtractUInt64(document, "neg", 0), ULLONG_MAX - 1);
    EXPECT_EQ(JsonUtil::ExtractUInt64(document, "date", 0), 4102444800000ULL);
    // The default is signed and is widened with its sign, so -1 arrives as all 64 bits set, not as
    // 4294967295.
    EXPECT_EQ(JsonUtil::ExtractUInt64(document, "missing", -1), ULLONG_MAX);
    EXPECT_EQ(JsonUtil::ExtractUInt64(document, "missing", 3), 3u);
}

// A date the clock cannot reach is held at the nearer end of its range, never refused.
TEST(JsonUtilTest, DatesAreHeldWithinTheClocksRange)
{
    struct Case
    {
        const char* json; // the member's value as a reply carries it
        long long date;
    };
    // Three outcomes are told apart. Integers are held between 0 and LATEST_DATE_MS, including
    // 9223372036854775808, which no longer fits a signed 64-bit value and must not turn negative.
    // Null and true read as 0, as in the integer readers. Doubles, strings and objects give the
    // default, 17, a value none of the integer rows expects.
    const Case cases[] = {
        {"1800000000000", 1'800'000'000'000},
        {"0", 0},
        {"253402300799999", JsonUtil::LATEST_DATE_MS},
        {"253402300800000", JsonUtil::LATEST_DATE_MS},
        {"9223372036768375807", JsonUtil::LATEST_DATE_MS}, // a day before the largest
        {"9223372036854775807", JsonUtil::LATEST_DATE_MS},
        {"9223372036854775808", JsonUtil::LATEST_DATE_MS}, // unsigned only
        {"18446744073709551615", JsonUtil::LATEST_DATE_MS},
        {"-1", 0},
        {"-9223372036854775808", 0},
        {"null", 0},
        {"true", 0},
        {"2.5", 17},
        {"\"1\"", 17},
        {"{}", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The value is spliced in as raw JSON: the row "-1" becomes {"date":-1}, and the quoted
        // row stays a string.
        const auto document = parsed((std::string(R"({"date":)") + c.json + "}").c_str());
        EXPECT_EQ(JsonUtil::ExtractDate(document, "date", 17), c.date);
        // Reading the value directly has to agree with looking it up by name.
        EXPECT_EQ(JsonUtil::ReadDate(document["date"], 17), c.date);
    }
    EXPECT_EQ(JsonUtil::ExtractDate(parsed("{}"), "date", 17), 17);
}

TEST(JsonUtilTest, ExtractStringStopsAtTheFirstNul)
{
    // The escape becomes a real NUL inside a three-character string, and reading ends before it,
    // leaving "a". Null gives the default here, unlike in the integer readers, where it gives 0.
    const auto document =
        parsed(R"({"nul":"a\u0000b","long":"a text long enough to live outside the value","n":null,
                                     "i":3,"o":{}})");
    EXPECT_EQ(JsonUtil::ExtractString(document, "nul", "x"), "a");
    EXPECT_EQ(JsonUtil::ExtractString(document, "long", "x"), "a text long enough to live outside the value");
    EXPECT_EQ(JsonUtil::ExtractString(document, "missing", "x"), "x");
    for (const char* mistyped : {"n", "i", "o"})
        EXPECT_EQ(JsonUtil::ExtractString(document, mistyped, "x"), "x") << mistyped;
}

TEST(JsonUtilTest, ExtractIntListReadsEachElementAsAnInt)
{
    const auto document =
        parsed(R"({"list":[5,7],"mixed":[1,"2",3.5,null,4294967295],"n":null,"o":{"a":1},"e":[]})");
    EXPECT_EQ(JsonUtil::ExtractIntList(document, "list"), (std::vector<int>{5, 7}));
    // An element that is no integer becomes 0 and keeps its place, so the list is as long as the
    // array: 1, "2", 3.5, null, 4294967295 read as 1, 0, 0, 0, -1.
    EXPECT_EQ(JsonUtil::ExtractIntList(document, "mixed"), (std::vector<int>{1, 0, 0, 0, -1}));
    // An absent member, one of another type and an empty array look the same to the caller.
    for (const char* empty : {"missing", "n", "o", "e"})
        EXPECT_TRUE(JsonUtil::ExtractIntList(document, empty).empty()) << empty;
}

// Runs every reader over every object of `value` with the names it may hold and a name it does
// not; a missing name must give the defaults, a present one must never crash.
void walk(const rapidjson::Value& value, int depth)
{
    // This helper is itself recursive, so it stops below level 32 however deep the input goes.
    if (depth > 32)
        return;
    if (value.IsArray()) {
        for (const auto& element : value.GetArray())
            walk(element, depth + 1);
        return;
    }
    // Scalars get here as well as objects. They have no members, so each name must count as
    // missing for them.
    for (const char* name : {"i", "s", "a", "o", "d", "n", "u", "missing"}) {
        const bool present = JsonUtil::FindMember(value, name) != nullptr;
        const int i = JsonUtil::ExtractInt(value, name, 17);
        const long long l = JsonUtil::ExtractInt64(value, name, 17);
        const unsigned long long u = JsonUtil::ExtractUInt64(value, name, -1);
        const std::string s = JsonUtil::ExtractString(value, name, "def");
        const std::vector<int> list = JsonUtil::ExtractIntList(value, name);
        int rows = 0;
        const bool every = JsonUtil::Every(value, name, [&rows](const rapidjson::Value&) { ++rows; });
        const bool group = JsonUtil::Group(value, name, [](const rapidjson::Value&) {});
        // Every and Group report whether the member exists, whatever its type, so both must match
        // FindMember.
        EXPECT_EQ(every, present);
        EXPECT_EQ(group, present);
        if (!present) {
            EXPECT_EQ(i, 17);
            EXPECT_EQ(l, 17);
            EXPECT_EQ(u, ULLONG_MAX);
            EXPECT_EQ(s, "def");
            EXPECT_TRUE(list.empty());
            EXPECT_EQ(rows, 0);
            continue;
        }
        const rapidjson::Value& member = *JsonUtil::FindMember(value, name);
        // Just the types with a fixed answer are checked. Integers, booleans and null give values
        // that depend on the mutated text, so for them it is enough that the readers return.
        if (member.IsString() || member.IsArray() || member.IsObject() || member.IsDouble()) {
            EXPECT_EQ(i, 17);
            EXPECT_EQ(l, 17);
        }
        if (!member.IsString()) {
            EXPECT_EQ(s, "def");
        }
        if (!member.IsArray()) {
            EXPECT_EQ(rows, 0);
        }
    }
    if (value.IsObject())
        for (const auto& member : value.GetObject())
            walk(member.value, depth + 1);
}

TEST(JsonUtilTest, TruncatedMistypedAndRandomJsonNeverCrashes)
{
    const std::string seed = R"({"i":12,"s":"text \u00e9\u0000x","a":[1,-2,"3",4.5,null,{"i":"x"}],)"
                             R"("o":{"i":[1],"s":9,"a":{"n":true},"o":null,"u":18446744073709551615},)"
                             R"("d":-0.5e3,"n":null,"u":4294967296,"list":[[[]],{}]})";
    // A fixed seed makes the generator give the same inputs on each run, so a failure can be
    // repeated.
    std::mt19937 random(20261231);
    std::vector<std::string> inputs;
    // Runs from the empty text up to and including the whole seed.
    for (std::size_t cut = 0; cut <= seed.size(); ++cut)
        inputs.push_back(seed.substr(0, cut));
    const std::string alphabet = "{}[]\",:0123456789-.eE truefalsnul\\u";
    for (int n = 0; n < 2000; ++n) {
        std::string mutated = seed;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % mutated.size();
            switch (random() % 3) {
            case 0:
                mutated[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                // Erasing past the end is allowed: the count is cut to what remains.
                mutated.erase(at, 1 + random() % 8);
                break;
            default:
                // The byte may be NUL; Parse receives c_str(), so the text then ends at that
                // point.
                mutated.insert(at, 1, static_cast<char>(random() % 256));
                break;
            }
            // The next edit computes random() % mutated.size(), which would divide by zero on an
            // empty string.
            if (mutated.empty())
                mutated = "{";
        }
        inputs.push_back(mutated);
    }
    for (int n = 0; n < 500; ++n) {
        std::string noise(random() % 64, ' ');
        for (char& c : noise)
            c = alphabet[random() % alphabet.size()];
        inputs.push_back(noise);
    }

    int parsedCount = 0;
    for (const std::string& input : inputs) {
        rapidjson::Document document;
        // A syntax error is an expected result for damaged text and just skips the input. The
        // readers run outside this block, so an exception from them fails the test.
        try {
            JsonUtil::Parse(input.c_str(), &document);
        } catch (const std::exception&) {
            continue;
        }
        ++parsedCount;
        walk(document, 0);
        // Parses the same text a second time. Its root need not be an object, nor a an array; then
        // there are simply no rows.
        JsonUtil::ParseEvery(input.c_str(), "a",
                             [](const rapidjson::Value& row) { (void)JsonUtil::ReadInt(row, 0); });
    }
    // The mutations must reach the readers, not only the parser.
    EXPECT_GT(parsedCount, 100);
}

} // namespace
