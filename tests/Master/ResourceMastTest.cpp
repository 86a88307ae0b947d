/*
 * Checks how ResourceMast rows are built from text columns and from JSON, and how they compare and
 * copy. Both forms of make hand rows to a callback, and the tests take them over in unique_ptr. A
 * wrong column count still calls back, with null, so a receiver has to test the pointer. Equality
 * ignores clientRev, so the copy tests check that field on its own.
 */
#include "Core/JsonUtil.h"
#include "Master/ResourceMast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The rows (null for an unusable line) one line reader call hands over, owned by the test.
std::vector<std::unique_ptr<ResourceMast>> fromColumns(const std::vector<std::string>& columns)
{
    std::vector<std::unique_ptr<ResourceMast>> rows;
    // A null row becomes an empty pointer in the list, so a test can tell a null call from no
    // call.
    ResourceMast::make(columns, [&rows](ResourceMast* row) { rows.emplace_back(row); });
    return rows;
}

TEST(ResourceMastTest, SixColumnsMakeOneRow)
{
    const auto rows = fromColumns({"1", "0", "2", " dir/file a.zip ", "300", "500"});
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows[0], nullptr);
    EXPECT_EQ(rows[0]->version, 1);
    EXPECT_EQ(rows[0]->langId, 0);
    EXPECT_EQ(rows[0]->osCode, 2);
    // The path keeps its outer and inner spaces.
    EXPECT_EQ(rows[0]->filePath, " dir/file a.zip ");
    EXPECT_EQ(rows[0]->fileSize, 300);
    EXPECT_EQ(rows[0]->clientRev, 500);
    EXPECT_EQ(rows[0]->toString(), "1,0,2, dir/file a.zip ,300,500");
}

TEST(ResourceMastTest, AnyOtherColumnCountHandsNull)
{
    for (const auto& columns :
         {std::vector<std::string>{"1", "0", "2", "a.zip", "300"},
          std::vector<std::string>{"1", "0", "2", "a.zip", "300", "500", "x"}, std::vector<std::string>{}}) {
        const auto rows = fromColumns(columns);
        // The callback runs once even for an empty column list.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], nullptr);
    }
}

TEST(ResourceMastTest, ColumnsReadAsAtoiReadsThem)
{
    // Leading spaces and a sign are accepted, reading stops at the first other character, and a
    // text without leading digits gives 0.
    const auto rows = fromColumns({"  7", "-3", "+2", "a.zip", "300abc", ""});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->version, 7);
    EXPECT_EQ(rows[0]->langId, -3);
    EXPECT_EQ(rows[0]->osCode, 2);
    EXPECT_EQ(rows[0]->fileSize, 300);
    EXPECT_EQ(rows[0]->clientRev, 0);

    // A number beyond the int range is clamped, never undefined.
    const auto huge = fromColumns({"99999999999999999999", "-99999999999999999999", "x1", "a.zip", "0", "0"});
    EXPECT_EQ(huge[0]->version, 2147483647);
    // Written as a difference because 2147483648 does not fit an int literal.
    EXPECT_EQ(huge[0]->langId, -2147483647 - 1);
    EXPECT_EQ(huge[0]->osCode, 0);
}

TEST(ResourceMastTest, EqualityLeavesTheRevisionOut)
{
    ResourceMast a;
    a.set(1, 0, 2, "res/a.zip", 300, 500);
    ResourceMast b;
    // Differs from the first row only in the last value, the revision.
    b.set(1, 0, 2, "res/a.zip", 300, 0);
    EXPECT_TRUE(a == b);

    ResourceMast c;
    // Only the case of one letter in the path differs, and that is enough to make the rows
    // unequal.
    c.set(1, 0, 2, "res/A.zip", 300, 500);
    EXPECT_FALSE(a == c);
    for (const auto& other : {ResourceMast(), a}) {
        ResourceMast changed = other;
        changed.fileSize += 1;
        EXPECT_FALSE(changed == other);
    }
}

TEST(ResourceMastTest, CopiesKeepTheRevision)
{
    ResourceMast source;
    source.set(4, 1, 0, "res/b.zip", 1024, 630);

    ResourceMast copied;
    copied.set(&source);
    EXPECT_TRUE(copied == source);
    // The equality above would hold even if the revision were lost.
    EXPECT_EQ(copied.clientRev, 630);

    ResourceMast assigned;
    assigned = source;
    EXPECT_TRUE(assigned == source);
    EXPECT_EQ(assigned.clientRev, 630);

    // A null source leaves the row as it was. toString serves for the comparison because it
    // includes the revision.
    copied.set(nullptr);
    EXPECT_EQ(copied.toString(), source.toString());
}

TEST(ResourceMastTest, ReadsTheResourceArray)
{
    rapidjson::Document document;
    document.Parse(
        R"({"MastResource":[{"version":3,"langId":2,"osCode":2,"filePath":"en/a.zip","fileSize":9,"clientRev":1}]})");
    std::vector<std::unique_ptr<ResourceMast>> rows;
    ResourceMast::make(document, [&rows](ResourceMast* row) { rows.emplace_back(row); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->toString(), "3,2,2,en/a.zip,9,1");
}

} // namespace
