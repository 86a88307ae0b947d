// Every row class against its table: which keys fill which fields, in which order, with which
// defaults. The tables come from MastCases, stated apart from the classes' own key tables.

#include "MastCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// A value per key and row that no other key shares, dates above 2^31 and texts past the
// short-string buffer, so a field read from the wrong key, narrowed or cut shows in toString.
std::string valueOf(const MastCaseKey& key, int row, std::size_t index)
{
    const int n = static_cast<int>(index);
    switch (key.type) {
    case 'd':
        // The purchase tables keep only rows of platform 2.
        return key.name == "osType" ? "2" : std::to_string(1000 * (row + 1) + n);
    case 'l':
        return std::to_string(3000000000000LL + 1000 * row + n);
    case 'f':
        return std::to_string(row + n) + ".25";
    default:
        if (n % 2 == 0)
            return "t" + std::to_string(row) + "_" + std::to_string(n);
        return "ポム text past the short-string buffer " + std::to_string(row) + "_" + std::to_string(n);
    }
}

std::string jsonOf(const MastCaseKey& key, int row, std::size_t index)
{
    const std::string value = valueOf(key, row, index);
    return key.type == 's' ? "\"" + value + "\"" : value;
}

// How toString prints a value of the key's type.
std::string printed(char type, const std::string& value)
{
    char text[64];
    switch (type) {
    case 'd':
        return value;
    case 'l':
        return value;
    case 'f':
        std::snprintf(text, sizeof text, "%f", std::stod(value));
        return text;
    default:
        return value;
    }
}

std::string defaultPrinted(char type)
{
    return type == 's' ? "" : type == 'f' ? "0.000000" : "0";
}

const char* conversionOf(char type)
{
    return type == 'd' ? "%d" : type == 'l' ? "%lld" : type == 'f' ? "%f" : "%s";
}

// A row object: every key with its value, except `replaced` whose JSON is `replacement`.
std::string rowObject(const std::vector<MastCaseKey>& keys, int row, std::size_t replaced = SIZE_MAX,
                      const std::string& replacement = "")
{
    std::string object = "{";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i)
            object += ",";
        object += "\"" + keys[i].name + "\":" + (i == replaced ? replacement : jsonOf(keys[i], row, i));
    }
    return object + "}";
}

// The toString the table's format gives for that row; `defaulted` keys print their default.
std::string expectedText(const MastCase& table, const std::vector<MastCaseKey>& keys, int row,
                         std::size_t defaulted = SIZE_MAX)
{
    std::vector<std::string> conversions;
    std::stringstream format(table.format);
    for (std::string conversion; std::getline(format, conversion, ',');)
        conversions.push_back(conversion);
    EXPECT_LE(conversions.size(), keys.size());

    std::vector<std::string> values;
    for (std::size_t i = 0; i < conversions.size() && i < keys.size(); ++i) {
        EXPECT_EQ(conversions[i], conversionOf(keys[i].type)) << keys[i].name;
        const bool isDefault = keys[i].neverRead || i == defaulted;
        values.push_back(isDefault ? defaultPrinted(keys[i].type)
                                   : printed(keys[i].type, valueOf(keys[i], row, i)));
    }
    // An event without its own extra id takes its event id.
    if (std::string(table.array) == "MastEvent" && defaulted < keys.size() &&
        keys[defaulted].name == "extraId")
        values[defaulted] = values[0];

    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + values[i];
    return text;
}

std::string allDefaults(const MastCase& table, const std::vector<MastCaseKey>& keys)
{
    std::stringstream format(table.format);
    std::string text;
    std::size_t i = 0;
    for (std::string conversion; std::getline(format, conversion, ','); ++i)
        text += (i ? "," : "") + defaultPrinted(keys[i].type);
    return text;
}

MastReadResult readDocument(const MastCase& table, const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    EXPECT_FALSE(document.HasParseError()) << json;
    return table.read(document);
}

std::string arrayDocument(const MastCase& table, const std::vector<std::string>& rows)
{
    std::string json = std::string("{\"") + table.array + "\":[";
    for (std::size_t i = 0; i < rows.size(); ++i)
        json += (i ? "," : "") + rows[i];
    return json + "]}";
}

TEST(MastRowTest, EveryKeyFillsItsField)
{
    for (const MastCase& table : allMastCases()) {
        SCOPED_TRACE(table.array);
        const auto keys = table.keyList();
        const MastReadResult result = readDocument(table, arrayDocument(table, {rowObject(keys, 0)}));
        ASSERT_EQ(result.texts.size(), 1u);
        EXPECT_EQ(result.texts[0], expectedText(table, keys, 0));
    }
}

TEST(MastRowTest, EmptyOrMalformedObjectGivesDefaults)
{
    for (const MastCase& table : allMastCases()) {
        SCOPED_TRACE(table.array);
        const auto keys = table.keyList();
        const MastReadResult result =
            readDocument(table, arrayDocument(table, {"{}", "5", "\"row\"", "null"}));
        if (table.filtered()) {
            EXPECT_TRUE(result.texts.empty());
            continue;
        }
        ASSERT_EQ(result.texts.size(), 4u);
        for (const std::string& text : result.texts)
            EXPECT_EQ(text, allDefaults(table, keys));
    }
}

TEST(MastRowTest, MissingOrEmptyArrayGivesNoRow)
{
    for (const MastCase& table : allMastCases()) {
        SCOPED_TRACE(table.array);
        const std::string row = rowObject(table.keyList(), 0);
        const std::string array = table.array;
        for (const std::string& json :
             {std::string("{}"), "{\"" + array + "\":[]}", "{\"" + array + "\":" + row + "}",
              "{\"" + array + "Other\":[" + row + "]}", "[" + row + "]"})
            EXPECT_TRUE(readDocument(table, json).texts.empty()) << json;
    }
}

TEST(MastRowTest, RowsArriveInArrayOrderAsNewObjects)
{
    for (const MastCase& table : allMastCases()) {
        SCOPED_TRACE(table.array);
        const auto keys = table.keyList();
        const MastReadResult result = readDocument(
            table, arrayDocument(table, {rowObject(keys, 0), rowObject(keys, 1), rowObject(keys, 2)}));
        ASSERT_EQ(result.texts.size(), 3u);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(result.texts[row], expectedText(table, keys, row));
        EXPECT_TRUE(result.distinctRows);
    }
}

TEST(MastRowTest, MistypedKeyGivesItsDefault)
{
    // JSON the field's type cannot take; null and booleans read 0 in a number field.
    const std::vector<std::string> wrongForNumber = {"\"12\"", "[1]", "{\"k\":1}", "1.5", "null", "true"};
    const std::vector<std::string> wrongForFloat = {"\"1.5\"", "[1]", "{\"k\":1}", "null", "false"};
    const std::vector<std::string> wrongForText = {"12", "1.5", "[\"t\"]", "{\"k\":\"t\"}", "null", "true"};
    for (const MastCase& table : allMastCases()) {
        SCOPED_TRACE(table.array);
        const auto keys = table.keyList();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The purchase filters drop such rows; their own tests cover it.
            if (keys[i].neverRead ||
                (table.filtered() && (keys[i].name == "osType" || keys[i].name == "valid")))
                continue;
            const auto& wrong = keys[i].type == 's'   ? wrongForText
                                : keys[i].type == 'f' ? wrongForFloat
                                                      : wrongForNumber;
            std::vector<std::string> rows;
            for (const std::string& json : wrong)
                rows.push_back(rowObject(keys, 0, i, json));
            const MastReadResult result = readDocument(table, arrayDocument(table, rows));
            ASSERT_EQ(result.texts.size(), wrong.size()) << keys[i].name;
            for (std::size_t w = 0; w < wrong.size(); ++w)
                EXPECT_EQ(result.texts[w], expectedText(table, keys, 0, i))
                    << keys[i].name << " = " << wrong[w];
        }
    }
}

TEST(MastRowTest, KeysAreFoundInAnyOrderAndTheFirstOfARepeatedKeyCounts)
{
    for (const MastCase& table : allMastCases()) {
        SCOPED_TRACE(table.array);
        const auto keys = table.keyList();
        // Reversed, with keys no table lists in between, and every key repeated with another
        // row's value after it.
        std::string object = "{";
        for (std::size_t i = keys.size(); i-- > 0;)
            object += "\"" + keys[i].name + "\":" + jsonOf(keys[i], 0, i) + ",\"unlisted" +
                      std::to_string(i) + "\":7,";
        for (std::size_t i = 0; i < keys.size(); ++i)
            object += "\"" + keys[i].name + "\":" + jsonOf(keys[i], 1, i) + ",";
        object.back() = '}';
        const MastReadResult result = readDocument(table, arrayDocument(table, {object}));
        ASSERT_EQ(result.texts.size(), 1u);
        EXPECT_EQ(result.texts[0], expectedText(table, keys, 0));
    }
}

} // namespace
