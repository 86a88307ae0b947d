#pragma once

#include "Core/JsonUtil.h"
#include "Master/MastTable.h"

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

/// The one row reader behind every master table's `make`.
class MastReader
{
  public:
    /// Reads every element of the table's array in `source` into a new `Row` and hands it to
    /// `callback`, which owns it from then on. `keep` sees the element and the filled row and
    /// may drop the row or finish a field that has a default of its own.
    template <class Row, class Fields, class Keep>
    static void make(const rapidjson::Value& source, const MastTable<Fields>& table,
                     const std::function<void(Row*)>& callback, Keep keep)
    {
        static_assert(std::is_base_of_v<Fields, Row>, "a table fills fields of the row or its base");
        JsonUtil::Every(source, table.arrayName, [&](const rapidjson::Value& element) {
            if (!callback)
                throw std::bad_function_call();
            auto row = std::make_unique<Row>();
            fill(element, table, static_cast<Fields&>(*row));
            if (!keep(element, *row))
                return;
            callback(row.release());
        });
    }

    /// As above, keeping every row.
    template <class Row, class Fields>
    static void make(const rapidjson::Value& source, const MastTable<Fields>& table,
                     const std::function<void(Row*)>& callback)
    {
        make(source, table, callback, [](const rapidjson::Value&, Row&) { return true; });
    }

    /// Fills the fields of `row` from the keys of `object`; absent or mistyped keys leave a field as it is.
    template <class Row>
    static void fill(const rapidjson::Value& object, const MastTable<Row>& table, Row& row)
    {
        if (!object.IsObject())
            return;
        // Rows normally carry their keys in table order: while they do, the member at the cursor
        // is the one to take, and every member before it belongs to an earlier (distinct) key, so
        // it is also the first member of that name. Once a key turns up elsewhere, search.
        auto cursor = object.MemberBegin();
        const auto end = object.MemberEnd();
        bool inOrder = true;
        for (const MastField<Row>& field : table) {
            const rapidjson::Value* value = nullptr;
            if (inOrder && cursor != end && isNamed(cursor->name, field)) {
                value = &cursor->value;
                ++cursor;
            } else {
                const rapidjson::Value name(rapidjson::StringRef(field.key, field.keyLength));
                const auto found = object.FindMember(name);
                if (found == end)
                    continue;
                value = &found->value;
                inOrder = false;
            }
            assign(*value, field, row);
        }
    }

  private:
    template <class Row> static bool isNamed(const rapidjson::Value& name, const MastField<Row>& field)
    {
        return name.IsString() && name.GetStringLength() == field.keyLength &&
               sameBytes(name.GetString(), field.key, field.keyLength);
    }

    // Keys are short: two overlapping loads of each side compare one of 4 to 16 bytes, with no call.
    static bool sameBytes(const char* a, const char* b, std::uint32_t length)
    {
        auto load = [](const char* p, auto word) {
            std::memcpy(&word, p, sizeof word);
            return word;
        };
        if (length >= 8 && length <= 16)
            return load(a, std::uint64_t{}) == load(b, std::uint64_t{}) &&
                   load(a + length - 8, std::uint64_t{}) == load(b + length - 8, std::uint64_t{});
        if (length >= 4 && length < 8)
            return load(a, std::uint32_t{}) == load(b, std::uint32_t{}) &&
                   load(a + length - 4, std::uint32_t{}) == load(b + length - 4, std::uint32_t{});
        return std::memcmp(a, b, length) == 0;
    }

    template <class Row>
    static void assign(const rapidjson::Value& value, const MastField<Row>& field, Row& row)
    {
        switch (field.type) {
        case EMastFieldType::INT:
            // Nearly every value is a plain int: read here, the rest through the general reader.
            row.*field.intMember = value.IsInt() ? value.GetInt() : JsonUtil::ReadInt(value, row.*field.intMember);
            return;
        case EMastFieldType::INT64:
            row.*field.int64Member = JsonUtil::ReadDate(value, row.*field.int64Member);
            return;
        case EMastFieldType::FLOAT:
            row.*field.floatMember = static_cast<float>(JsonUtil::ReadDouble(value, row.*field.floatMember));
            return;
        case EMastFieldType::TEXT:
            if (const char* text = JsonUtil::ReadText(value))
                row.*field.textMember = text;
            return;
        }
    }
};
