#include "engine/Value.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

const Value Value::Null;

namespace {

template <typename T>
struct DeepCopy {
    template <typename U>
    T operator()(const U& v) const
    {
        return v;
    }
    template <typename U>
    T operator()(const std::unique_ptr<U>& v) const
    {
        return std::make_unique<U>(*v);
    }
};

template <typename Int>
Int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // The bounds as doubles; the upper one rounds up to a power of two, so test with >=.
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (v <= lo)
        return std::numeric_limits<Int>::min();
    if (v >= hi)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

template <typename Int>
Int clampInt64(int64_t v)
{
    if (v < static_cast<int64_t>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<Int>::max()) && v > 0)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

// Parses the leading number of a string; integers stay exact up to 64 bits.
struct ParsedNumber {
    bool isInteger = true;
    int64_t integer = 0;
    double real = 0;
};

ParsedNumber parseNumber(const std::string& s)
{
    ParsedNumber out;
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    const long long i = std::strtoll(begin, &end, 10);
    const bool integerOk = end != begin && errno == 0;
    const char* intEnd = end;
    const double d = std::strtod(begin, &end);
    if (end == begin)
        return out;
    if (integerOk && intEnd == end) {
        out.integer = i;
        return out;
    }
    out.isInteger = false;
    out.real = d;
    return out;
}

template <typename T>
std::string shortestText(T v)
{
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// The container a value holds, or a shared empty one when it holds another kind.
template <typename C, typename Data>
const C& heldOrEmpty(const Data& data)
{
    static const C empty;
    if (auto p = std::get_if<std::unique_ptr<C>>(&data))
        return **p;
    return empty;
}

// The container a value holds; any other content is replaced by an empty container first.
template <typename C, typename Data>
C& heldOrNew(Data& data)
{
    if (auto p = std::get_if<std::unique_ptr<C>>(&data))
        return **p;
    data = std::make_unique<C>();
    return *std::get<std::unique_ptr<C>>(data);
}

} // namespace

Value::Value() = default;
Value::Value(int v) : _data(v) {}
Value::Value(unsigned int v) : _data(v) {}
Value::Value(int64_t v) : _data(v) {}
Value::Value(float v) : _data(v) {}
Value::Value(double v) : _data(v) {}
Value::Value(bool v) : _data(v) {}
Value::Value(const char* v) : _data(std::string(v ? v : "")) {}
Value::Value(std::string v) : _data(std::move(v)) {}
Value::Value(ValueVector v) : _data(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _data(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v) : _data(std::make_unique<ValueMapIntKey>(std::move(v))) {}
Value::Value(const Value& other) : _data(std::visit(DeepCopy<Data>{}, other._data)) {}
Value::Value(Value&& other) noexcept : _data(std::move(other._data)) { other._data = std::monostate{}; }
Value::~Value() = default;

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // Copy first: other may live inside this value's own container.
        Data copy = std::visit(DeepCopy<Data>{}, other._data);
        _data = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        Data taken = std::move(other._data);
        other._data = std::monostate{};
        _data = std::move(taken);
    }
    return *this;
}

bool Value::operator==(const Value& other) const
{
    if (_data.index() != other._data.index())
        return false;
    switch (getType()) {
    case Type::NONE:
        return true;
    case Type::VECTOR:
        return *std::get<std::unique_ptr<ValueVector>>(_data) == *std::get<std::unique_ptr<ValueVector>>(other._data);
    case Type::MAP:
        return *std::get<std::unique_ptr<ValueMap>>(_data) == *std::get<std::unique_ptr<ValueMap>>(other._data);
    case Type::INT_KEY_MAP:
        return *std::get<std::unique_ptr<ValueMapIntKey>>(_data) ==
               *std::get<std::unique_ptr<ValueMapIntKey>>(other._data);
    default:
        return _data == other._data;
    }
}

void Value::clear() { _data = std::monostate{}; }

int64_t Value::asInt64() const
{
    switch (getType()) {
    case Type::INTEGER:
        return std::get<int>(_data);
    case Type::UNSIGNED:
        return std::get<unsigned int>(_data);
    case Type::INT64:
        return std::get<int64_t>(_data);
    case Type::FLOAT:
        return clampToInt<int64_t>(std::get<float>(_data));
    case Type::DOUBLE:
        return clampToInt<int64_t>(std::get<double>(_data));
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? 1 : 0;
    case Type::STRING: {
        const ParsedNumber n = parseNumber(std::get<std::string>(_data));
        return n.isInteger ? n.integer : clampToInt<int64_t>(n.real);
    }
    default:
        return 0;
    }
}

int Value::asInt() const
{
    switch (getType()) {
    case Type::FLOAT:
        return clampToInt<int>(std::get<float>(_data));
    case Type::DOUBLE:
        return clampToInt<int>(std::get<double>(_data));
    case Type::STRING: {
        const ParsedNumber n = parseNumber(std::get<std::string>(_data));
        return n.isInteger ? clampInt64<int>(n.integer) : clampToInt<int>(n.real);
    }
    case Type::UNSIGNED:
        // Bit pattern kept, as a C++ cast would.
        return static_cast<int>(std::get<unsigned int>(_data));
    default:
        return clampInt64<int>(asInt64());
    }
}

unsigned int Value::asUnsignedInt() const
{
    switch (getType()) {
    case Type::FLOAT:
        return clampToInt<unsigned int>(std::get<float>(_data));
    case Type::DOUBLE:
        return clampToInt<unsigned int>(std::get<double>(_data));
    case Type::INTEGER:
        return static_cast<unsigned int>(std::get<int>(_data));
    case Type::STRING: {
        const ParsedNumber n = parseNumber(std::get<std::string>(_data));
        return n.isInteger ? clampInt64<unsigned int>(n.integer) : clampToInt<unsigned int>(n.real);
    }
    default:
        return clampInt64<unsigned int>(asInt64());
    }
}

double Value::asDouble() const
{
    switch (getType()) {
    case Type::INTEGER:
        return std::get<int>(_data);
    case Type::UNSIGNED:
        return std::get<unsigned int>(_data);
    case Type::INT64:
        return static_cast<double>(std::get<int64_t>(_data));
    case Type::FLOAT:
        return std::get<float>(_data);
    case Type::DOUBLE:
        return std::get<double>(_data);
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? 1.0 : 0.0;
    case Type::STRING:
        return std::strtod(std::get<std::string>(_data).c_str(), nullptr);
    default:
        return 0.0;
    }
}

float Value::asFloat() const
{
    if (getType() == Type::STRING)
        return std::strtof(std::get<std::string>(_data).c_str(), nullptr);
    return static_cast<float>(asDouble());
}

bool Value::asBool() const
{
    switch (getType()) {
    case Type::BOOLEAN:
        return std::get<bool>(_data);
    case Type::STRING: {
        const std::string& s = std::get<std::string>(_data);
        return !(s.empty() || s == "0" || s == "false");
    }
    case Type::FLOAT:
        return std::get<float>(_data) != 0.0f;
    case Type::DOUBLE:
        return std::get<double>(_data) != 0.0;
    default:
        return asInt64() != 0;
    }
}

std::string Value::asString() const
{
    switch (getType()) {
    case Type::INTEGER:
        return std::to_string(std::get<int>(_data));
    case Type::UNSIGNED:
        return std::to_string(std::get<unsigned int>(_data));
    case Type::INT64:
        return std::to_string(std::get<int64_t>(_data));
    case Type::FLOAT:
        return shortestText(std::get<float>(_data));
    case Type::DOUBLE:
        return shortestText(std::get<double>(_data));
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? "true" : "false";
    case Type::STRING:
        return std::get<std::string>(_data);
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const { return heldOrEmpty<ValueVector>(_data); }

ValueVector& Value::asValueVector() { return heldOrNew<ValueVector>(_data); }

const ValueMap& Value::asValueMap() const { return heldOrEmpty<ValueMap>(_data); }

ValueMap& Value::asValueMap() { return heldOrNew<ValueMap>(_data); }

const ValueMapIntKey& Value::asIntKeyMap() const { return heldOrEmpty<ValueMapIntKey>(_data); }

ValueMapIntKey& Value::asIntKeyMap() { return heldOrNew<ValueMapIntKey>(_data); }

} // namespace engine
