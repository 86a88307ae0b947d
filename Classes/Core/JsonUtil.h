#pragma once

#include "Core/RapidJsonConfig.h"

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

/// Walks parsed JSON documents. A missing member gives the caller's default;
/// a member of a type the reader cannot take is treated as missing, so bad
/// data never asserts, throws or reads outside a value.
class JsonUtil
{
  public:
    using Value = rapidjson::Value;
    using Document = rapidjson::Document;
    using RowFunction = std::function<void(const Value&)>;

    /// Calls `row` with each element of the array `name` of `object`, in index order.
    /// False when `object` has no member `name`; a member that is no array gives no calls.
    static bool Every(const Document& object, const char* name, RowFunction row);
    /// Same as the document form.
    static bool Every(const Value& object, const char* name, RowFunction row);
    /// Calls `row` once with the member `name` of `object`; false when it is absent.
    static bool Group(const Document& object, const char* name, RowFunction row);
    /// Same as the document form.
    static bool Group(const Value& object, const char* name, RowFunction row);
    /// Parses `json` and runs `Every` on it; throws std::exception on a syntax error.
    static void ParseEvery(const char* json, const char* name, RowFunction row);
    /// Parses `json` into `document` with the default flags; throws std::exception on a syntax error.
    static void Parse(const char* json, Document* document);
    /// Deepest nesting of arrays and objects that outside JSON may have; no reply or file of the game comes near it.
    static constexpr int MAX_DEPTH = 64;
    /// Parses outside JSON (server replies, stored records, local files) of `length` bytes into `document`.
    /// False on a syntax error or a nesting deeper than MAX_DEPTH: neither parsing nor any later walk of the
    /// document can then take more stack than that depth.
    [[nodiscard]] static bool TryParse(const char* json, size_t length, Document* document);

    /// The integers of the array `name`, in order; empty when absent. Elements that are no integer read 0.
    [[nodiscard]] static std::vector<int> ExtractIntList(const Value& object, const char* name);
    /// The member `name` as a 32-bit integer (low 32 bits of a wider one), or `def`.
    [[nodiscard]] static int ExtractInt(const Value& object, const char* name, int def);
    /// The member `name` as a signed 64-bit integer, or `def` sign-extended.
    [[nodiscard]] static long long ExtractInt64(const Value& object, const char* name, int def);
    /// The member `name` as an unsigned 64-bit integer, or `def` sign-extended.
    [[nodiscard]] static unsigned long long ExtractUInt64(const Value& object, const char* name, int def);
    /// The text of the member `name` up to its first NUL character, or `def`.
    [[nodiscard]] static std::string ExtractString(const Value& object, const char* name, std::string def);

    /// The last date the game's clock can reach, in Unix ms: the end of the year 9999 UTC. A date and a day
    /// or a term added to it, or now taken from it, stay far inside 64 bits.
    static constexpr long long LATEST_DATE_MS = 253'402'300'799'999;
    /// The member `name` as a date in Unix ms, read as ReadDate reads it, or `def` when absent.
    [[nodiscard]] static long long ExtractDate(const Value& object, const char* name, long long def);
    /// `value` as a date in Unix ms, held within 0 to LATEST_DATE_MS: a later integer (an unsigned one past
    /// the signed range too) reads as LATEST_DATE_MS, so a date that never comes stays ahead, and an earlier
    /// one as 0, which every clock time has passed; null and booleans read 0; other types give `def`.
    [[nodiscard]] static long long ReadDate(const Value& value, long long def);

    /// The member `name` of `object`, or null when absent or `object` is no object.
    [[nodiscard]] static const Value* FindMember(const Value& object, const char* name);
    /// `value` as a 32-bit integer: its low 32 bits; null and booleans read 0; other types give `def`.
    [[nodiscard]] static int ReadInt(const Value& value, int def);
    /// `value` as a signed 64-bit integer, an unsigned one bit for bit; null and booleans read 0;
    /// other types give `def`.
    [[nodiscard]] static long long ReadInt64(const Value& value, long long def);
    /// `value` as a number, integers and reals alike; null and booleans read 0; other types give `def`.
    [[nodiscard]] static double ReadDouble(const Value& value, double def);
    /// The text of `value` up to its first NUL character, or null when it is no string.
    [[nodiscard]] static const char* ReadText(const Value& value);
};
