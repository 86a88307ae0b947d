// Damaged master downloads: every reader over truncated and mutated documents must never crash.

#include "MastCases.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Lists two rows for each table, with all of its keys, including those marked neverRead. The
// counter runs on across tables, so numbers and texts differ from field to field: an int key
// reached at count 5 gets 5, a text key gets "t5". Float keys use up a count too but print 1.5.
std::string wholeDocument()
{
    std::string json = "{";
    int value = 0;
    for (const MastCase& table : allMastCases()) {
        // Only the opening brace has length 1, so the first table gets no comma before it.
        json += std::string(json.size() > 1 ? "," : "") + "\"" + table.array + "\":[";
        for (int row = 0; row < 2; ++row) {
            json += row ? ",{" : "{";
            bool first = true;
            for (const MastCaseKey& key : table.keyList()) {
                json += std::string(first ? "" : ",") + "\"" + key.name + "\":";
                first = false;
                ++value;
                json += key.type == 's'   ? "\"t" + std::to_string(value) + "\""
                        : key.type == 'f' ? "1.5"
                                          : std::to_string(value);
            }
            json += "}";
        }
        json += "]";
    }
    return json + "}";
}

// A random JSON value of any type, nested a little.
void randomValue(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator, std::mt19937& random,
                 int depth)
{
    // From depth 2 on, the modulo leaves only cases 0 to 7, which are plain values. That ends the
    // recursion: at most two containers lie inside each other.
    switch (random() % (depth > 1 ? 8 : 10)) {
    case 0:
        value.SetNull();
        break;
    case 1:
        value.SetBool(random() % 2);
        break;
    case 2:
        value.SetInt(static_cast<int>(random()));
        break;
    case 3:
        // Gives 2^64-1000 up to 2^64-1, numbers that fit no signed 64-bit integer.
        value.SetUint64(0xFFFFFFFFFFFFFFFFull - random() % 1000);
        break;
    case 4:
        value.SetDouble(static_cast<double>(random() % 1000) / 7.0);
        break;
    case 5:
        // The explicit length keeps the NUL and the x after it; without it the string would end at
        // "t".
        value.SetString("t\0x", 3, allocator);
        break;
    case 6:
        value.SetString("", allocator);
        break;
    case 7:
        // Widening before the negation and the product keeps the result exact, down to about
        // -4.3e14, well outside the int range.
        value.SetInt64(-static_cast<long long>(random()) * 100000);
        break;
    case 8: {
        value.SetArray();
        rapidjson::Value element;
        randomValue(element, allocator, random, depth + 1);
        value.PushBack(element, allocator);
        break;
    }
    default: {
        value.SetObject();
        rapidjson::Value member;
        randomValue(member, allocator, random, depth + 1);
        value.AddMember("stageId", member, allocator);
        break;
    }
    }
}

// Replaces one value below `value` (a table, a row or a field) with a random one.
void damageOne(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator, std::mt19937& random)
{
    rapidjson::Value* at = &value;
    // The first step down is always tried, so the root of a filled document is never replaced.
    // After that each further step has a two in three chance, and an empty container or a plain
    // value ends the walk.
    for (int depth = 0; depth == 0 || random() % 3 != 0; ++depth) {
        if (at->IsObject() && at->MemberCount() > 0)
            at = &(at->MemberBegin() + random() % at->MemberCount())->value;
        else if (at->IsArray() && !at->Empty())
            at = &(*at)[random() % at->Size()];
        else
            break;
    }
    randomValue(*at, allocator, random, 0);
}

TEST(MastFuzzTest, TruncatedAndMutatedBytesNeverCrashAReader)
{
    const std::string whole = wholeDocument();
    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    std::mt19937 random(84);
    const std::string alphabet = "{}[]\",:0123456789-.e truefalsnul";
    for (int n = 0; n < 300; ++n) {
        std::string damaged = whole;
        if (n % 2 == 0) {
            damaged.resize(random() % damaged.size());
        } else {
            // Odd rounds overwrite one to five characters: n = 7 gives 1 + 7 % 5 = 3.
            for (int e = 0; e < 1 + n % 5; ++e)
                damaged[random() % damaged.size()] = alphabet[random() % alphabet.size()];
        }
        rapidjson::Document document;
        document.Parse(damaged.c_str(), damaged.size());
        // Readers take a parsed document, so a round reaches them only if its text is still valid
        // JSON, as when one digit replaces another.
        if (document.HasParseError())
            continue;
        for (const MastCase& table : allMastCases())
            (void)table.read(document);
    }
}

TEST(MastFuzzTest, MistypedTablesRowsAndFieldsNeverCrashAReader)
{
    const std::string whole = wholeDocument();
    std::mt19937 random(2026);
    // Summed over the 200 rounds, so the final check asks for more than five rows a round on
    // average.
    std::size_t rows = 0;
    for (int n = 0; n < 200; ++n) {
        // Parsed afresh each round: the 20 hits below build on each other, but not on earlier
        // rounds.
        rapidjson::Document document;
        document.Parse(whole.c_str(), whole.size());
        ASSERT_FALSE(document.HasParseError());
        for (int e = 0; e < 20; ++e)
            damageOne(document, document.GetAllocator(), random);
        for (const MastCase& table : allMastCases())
            rows += table.read(document).texts.size();
    }
    // The damage must leave rows for the readers to work on.
    EXPECT_GT(rows, 1000u);
}

} // namespace
