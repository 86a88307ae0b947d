#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The kinds of value a master-data field holds.
enum class EMastFieldType : std::uint8_t {
    INT,
    /// A date in Unix ms, read as JsonUtil::ReadDate reads it: every 64-bit field of the tables is one.
    INT64,
    FLOAT,
    TEXT,
};

/// One JSON key of a master table and the field of `Row` it fills.
template <class Row> struct MastField
{
    constexpr MastField(const char* key, int Row::*member)
        : key(key), keyLength(lengthOf(key)), type(EMastFieldType::INT), intMember(member)
    {
    }
    constexpr MastField(const char* key, long long Row::*member)
        : key(key), keyLength(lengthOf(key)), type(EMastFieldType::INT64), int64Member(member)
    {
    }
    constexpr MastField(const char* key, float Row::*member)
        : key(key), keyLength(lengthOf(key)), type(EMastFieldType::FLOAT), floatMember(member)
    {
    }
    constexpr MastField(const char* key, std::string Row::*member)
        : key(key), keyLength(lengthOf(key)), type(EMastFieldType::TEXT), textMember(member)
    {
    }

    const char* key;
    std::uint32_t keyLength;
    EMastFieldType type;
    int Row::*intMember = nullptr;
    long long Row::*int64Member = nullptr;
    float Row::*floatMember = nullptr;
    std::string Row::*textMember = nullptr;

  private:
    static constexpr std::uint32_t lengthOf(const char* text)
    {
        std::uint32_t length = 0;
        while (text[length] != '\0')
            ++length;
        return length;
    }
};

/// A master table as the reader sees it: the JSON array's name and its keys in reading order.
/// Each row class defines one; the fields of `Row` may belong to a base class of the row.
template <class Row> struct MastTable
{
    /// Defined constexpr, a table that lists a key twice does not compile: the reader's in-order
    /// lookup relies on distinct keys.
    template <std::size_t N>
    constexpr MastTable(const char* arrayName, const MastField<Row> (&fields)[N])
        : arrayName(arrayName), fields(fields), count(N)
    {
        for (std::size_t i = 0; i < N; ++i)
            for (std::size_t j = i + 1; j < N; ++j)
                if (sameKey(fields[i].key, fields[j].key))
                    throw "a master table lists a key twice";
    }

    [[nodiscard]] constexpr const MastField<Row>* begin() const { return fields; }
    [[nodiscard]] constexpr const MastField<Row>* end() const { return fields + count; }

    const char* arrayName;
    const MastField<Row>* fields;
    std::size_t count;

  private:
    static constexpr bool sameKey(const char* a, const char* b)
    {
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    }
};
