#pragma once

#include "Core/RapidJsonConfig.h"

#include <initializer_list>

/// Checks a reply's array before a holder replaces its records from it, so a malformed reply leaves the
/// holder as it was instead of half-refilled.
class ReplyArray
{
  public:
    enum class EKind {
        /// An integer number.
        INT,
        TEXT,
        /// An array whose elements are all objects.
        OBJECT_ARRAY,
        /// An array whose elements are all integer numbers.
        INT_ARRAY,
        OBJECT,
        /// A count the player holds or receives: an integer from 0 to 2^31 - 1.
        COUNT,
    };
    /// A key a row must carry (required) or may carry (optional: when present, of its kind).
    struct Key
    {
        const char* name;
        EKind kind;
        bool required = true;
    };
    enum class EState {
        ABSENT,
        /// Present, but not an array of objects each carrying the keys with values of their kind.
        MALFORMED,
        ROWS,
    };

    /// How the member `name` of `reply` stands.
    [[nodiscard]] static EState check(const rapidjson::Value& reply, const char* name,
                                      std::initializer_list<Key> keys = {});
    /// The array `name` of `reply` when check gives ROWS, else null (the reader then changes nothing).
    [[nodiscard]] static const rapidjson::Value* rows(const rapidjson::Value& reply, const char* name,
                                                      std::initializer_list<Key> keys = {});
    /// Whether `row` is an object carrying the keys with values of their kind.
    [[nodiscard]] static bool hasKeys(const rapidjson::Value& row, std::initializer_list<Key> keys);
    /// Whether `value` is of the kind.
    [[nodiscard]] static bool isKind(const rapidjson::Value& value, EKind kind);
    /// Whether none of the members `names` of `object` is an integer that is no count: a negative one, or
    /// one past the 32-bit range. Readers take a member of another type as missing, so it passes here.
    [[nodiscard]] static bool countsFit(const rapidjson::Value& object, std::initializer_list<const char*> names);
    /// Whether none of the members `names` of `object` is an integer below `least` or past the 32-bit range.
    [[nodiscard]] static bool intsFit(const rapidjson::Value& object, std::initializer_list<const char*> names,
                                      int least);
    /// countsFit for every object row of the array `name` of `reply` (absent, or no array: true; the
    /// readers' own checks decide about those).
    [[nodiscard]] static bool rowCountsFit(const rapidjson::Value& reply, const char* name,
                                           std::initializer_list<const char*> names);
};
