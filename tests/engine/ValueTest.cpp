/*
 * Pins how a Value converts between types, compares, copies and moves. A table runs each kind of
 * content through the scalar getters: numbers out of range clamp, text is read as a number where
 * it can be, and content without a number gives 0. The other tests cover type identity, deep
 * copies and the container accessors, which read as empty on a const scalar but turn a null value
 * into the container asked for.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

// One table row: a value and what each getter must return for it. asFloat() has no field, since
// the loop derives its result from asDouble.
struct Conversion {
    const char* name;
    Value value;
    int asInt;
    int64_t asInt64;
    double asDouble;
    bool asBool;
    std::string asString;
};

TEST(ValueTest, ScalarConversionsTable)
{
    // 2^40 is 1099511627776, past the range of a 32-bit int, so asInt() must clamp while asInt64()
    // and the text stay exact.
    const int64_t big = int64_t(1) << 40;
    const Conversion cases[] = {
        {"none", Value(), 0, 0, 0.0, false, ""},
        {"int", Value(-7), -7, -7, -7.0, true, "-7"},
        {"zero int", Value(0), 0, 0, 0.0, false, "0"},
        {"unsigned", Value(7u), 7, 7, 7.0, true, "7"},
        {"int64 beyond int", Value(big), std::numeric_limits<int>::max(), big, double(big), true,
         "1099511627776"},
        {"float truncates", Value(2.75f), 2, 2, 2.75, true, "2.75"},
        {"negative double", Value(-2.5), -2, -2, -2.5, true, "-2.5"},
        {"huge double clamps", Value(1e300), std::numeric_limits<int>::max(), std::numeric_limits<int64_t>::max(),
         1e300, true, "1e+300"},
        {"true", Value(true), 1, 1, 1.0, true, "true"},
        {"false", Value(false), 0, 0, 0.0, false, "false"},
        {"numeric string", Value("12"), 12, 12, 12.0, true, "12"},
        {"real string", Value("3.5"), 3, 3, 3.5, true, "3.5"},
        {"string int64", Value("5000000000"), std::numeric_limits<int>::max(), 5000000000, 5e9, true,
         "5000000000"},
        {"text", Value("abc"), 0, 0, 0.0, true, "abc"},
        {"string zero", Value("0"), 0, 0, 0.0, false, "0"},
        {"string false", Value("false"), 0, 0, 0.0, false, "false"},
        {"empty string", Value(""), 0, 0, 0.0, false, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), 0, 0, 0.0, false, ""},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asInt64(), c.asInt64);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_FLOAT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
    // A negative int wraps, -1 giving 4294967295, while the negative double on the next line
    // clamps to 0.
    EXPECT_EQ(Value(-1).asUnsignedInt(), std::numeric_limits<unsigned int>::max());
    EXPECT_EQ(Value(-1.5).asUnsignedInt(), 0u);
    // 0.1f widened to double is about 0.10000000149, so the text has to be made with float
    // precision to read 0.1.
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(0.1).asString(), "0.1");
}

TEST(ValueTest, TypesNullAndEquality)
{
    EXPECT_TRUE(Value::Null.isNull());
    EXPECT_EQ(Value(1).getType(), Value::Type::INTEGER);
    EXPECT_EQ(Value(1u).getType(), Value::Type::UNSIGNED);
    EXPECT_EQ(Value(int64_t(1)).getType(), Value::Type::INT64);
    EXPECT_EQ(Value(1.0f).getType(), Value::Type::FLOAT);
    EXPECT_EQ(Value(1.0).getType(), Value::Type::DOUBLE);
    EXPECT_EQ(Value(true).getType(), Value::Type::BOOLEAN);
    EXPECT_EQ(Value("x").getType(), Value::Type::STRING);
    EXPECT_EQ(Value(ValueVector{}).getType(), Value::Type::VECTOR);
    EXPECT_EQ(Value(ValueMap{}).getType(), Value::Type::MAP);
    EXPECT_EQ(Value(ValueMapIntKey{}).getType(), Value::Type::INT_KEY_MAP);

    EXPECT_EQ(Value(1), Value(1));
    EXPECT_NE(Value(1), Value(1u)); // same number, different type
    EXPECT_NE(Value(1), Value(2));
    const Value nested(ValueMap{{"list", Value(ValueVector{Value(1), Value("a")})}});
    Value copy = nested;
    EXPECT_EQ(copy, nested);
    // The change is made two containers down, so a copy that shared either level with the source
    // would change nested too.
    copy.asValueMap()["list"].asValueVector().push_back(Value(true));
    EXPECT_NE(copy, nested) << "a copy must be deep";
    EXPECT_EQ(nested.asValueMap().at("list").asValueVector().size(), 2u);
}

TEST(ValueTest, ContainerAccessors)
{
    const Value scalar(3);
    EXPECT_TRUE(scalar.asValueMap().empty());
    EXPECT_TRUE(scalar.asValueVector().empty());
    EXPECT_TRUE(scalar.asIntKeyMap().empty());

    Value v;
    v.asValueMap()["a"] = 1;
    // operator[] adds a null Value under "b", and asIntKeyMap() then makes it an int-keyed map in
    // place, so the write lands in v and not in a temporary.
    v.asValueMap()["b"].asIntKeyMap()[4] = "four";
    EXPECT_EQ(v.getType(), Value::Type::MAP);
    EXPECT_EQ(v.asValueMap().at("b").asIntKeyMap().at(4).asString(), "four");

    // Assigning a value out of its own container must not read freed memory.
    Value self(ValueVector{Value(ValueVector{Value(5)})});
    // The source lives inside the vector that the assignment replaces, so it has to be taken out
    // before the old content is released.
    self = self.asValueVector()[0];
    EXPECT_EQ(self.asValueVector().at(0).asInt(), 5);

    Value moved(std::move(v));
    EXPECT_TRUE(v.isNull()); // NOLINT(bugprone-use-after-move): moved-from is defined as NONE
    EXPECT_EQ(moved.asValueMap().size(), 2u);
}

} // namespace
