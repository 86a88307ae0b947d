#pragma once
// A dynamically typed value: the payload of custom events, the content of
// value-map files and of the settings store.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
public:
    enum class Type { NONE, INTEGER, UNSIGNED, INT64, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

    /// The shared empty value, returned where a lookup finds nothing.
    static const Value Null;

    // Implicit, so payloads read like literals: map["count"] = 5.
    Value();
    Value(int v);
    Value(unsigned int v);
    Value(int64_t v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(ValueMapIntKey v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    /// Same type and same content (containers compared deeply, floats exactly).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    [[nodiscard]] Type getType() const { return static_cast<Type>(_data.index()); }
    [[nodiscard]] bool isNull() const { return getType() == Type::NONE; }
    /// Makes the value NONE.
    void clear();

    // Scalar conversions: numbers convert by C++ rules (floats truncate, clamped
    // to the target range), a bool gives 0/1, a string is parsed as a number
    // ("12" gives 12, text that is no number gives 0); NONE and containers give 0.
    [[nodiscard]] int asInt() const;
    [[nodiscard]] unsigned int asUnsignedInt() const;
    [[nodiscard]] int64_t asInt64() const;
    [[nodiscard]] float asFloat() const;
    [[nodiscard]] double asDouble() const;
    /// Numbers: non-zero; strings: anything but "", "0" and "false".
    [[nodiscard]] bool asBool() const;
    /// Numbers in the shortest text that reads back to the same value; a bool as
    /// "true"/"false"; NONE and containers as "".
    [[nodiscard]] std::string asString() const;

    // Container access. The const forms give a shared empty container when the
    // value holds something else; the mutable forms turn the value into an
    // empty container of that kind first.
    [[nodiscard]] const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    [[nodiscard]] const ValueMap& asValueMap() const;
    ValueMap& asValueMap();
    [[nodiscard]] const ValueMapIntKey& asIntKeyMap() const;
    ValueMapIntKey& asIntKeyMap();

private:
    // The order follows Type.
    using Data = std::variant<std::monostate, int, unsigned int, int64_t, float, double, bool, std::string,
                              std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>,
                              std::unique_ptr<ValueMapIntKey>>;
    Data _data;
};

} // namespace engine
