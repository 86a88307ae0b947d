/*
 * Validates reply members before anything is read from them. check and rows work on a named array
 * and pass each row to hasKeys, which looks up the keys and lets isKind judge the values. The
 * countsFit family is a separate range test that isKind does not make for INT, so a reader that
 * stores such values in an int needs both. All methods are stateless and stop at the first
 * failure.
 */
#include "Data/ReplyArray.h"

#include "Core/JsonUtil.h"

// An empty array gives ROWS, since no row fails. With no keys given, each row must still be an
// object.
ReplyArray::EState ReplyArray::check(const rapidjson::Value& reply, const char* name,
                                     std::initializer_list<Key> keys)
{
    const rapidjson::Value* member = JsonUtil::FindMember(reply, name);
    if (!member)
        return EState::ABSENT;
    if (!member->IsArray())
        return EState::MALFORMED;
    for (const rapidjson::Value& row : member->GetArray()) {
        if (!hasKeys(row, keys))
            return EState::MALFORMED;
    }
    return EState::ROWS;
}

const rapidjson::Value* ReplyArray::rows(const rapidjson::Value& reply, const char* name,
                                         std::initializer_list<Key> keys)
{
    return check(reply, name, keys) == EState::ROWS ? JsonUtil::FindMember(reply, name) : nullptr;
}

bool ReplyArray::hasKeys(const rapidjson::Value& row, std::initializer_list<Key> keys)
{
    if (!row.IsObject())
        return false;
    for (const Key& key : keys) {
        const rapidjson::Value* value = JsonUtil::FindMember(row, key.name);
        if (!value) {
            if (key.required)
                return false;
            // An absent optional key is fine; one present with the wrong kind still fails below.
            continue;
        }
        if (!isKind(*value, key.kind))
            return false;
    }
    return true;
}

bool ReplyArray::isKind(const rapidjson::Value& value, EKind kind)
{
    switch (kind) {
    case EKind::INT:
        // Both tests are needed: values above 2^63 - 1 are only Uint64, negative ones only Int64.
        // A number written as 1.0 is a double and fails.
        return value.IsInt64() || value.IsUint64();
    case EKind::TEXT:
        return value.IsString();
    case EKind::OBJECT:
        return value.IsObject();
    case EKind::COUNT:
        return value.IsInt() && value.GetInt() >= 0;
    case EKind::OBJECT_ARRAY:
    case EKind::INT_ARRAY:
        if (!value.IsArray())
            return false;
        for (const rapidjson::Value& element : value.GetArray()) {
            // The recursion goes one level deep, because the element kind is never itself an array
            // kind. An empty array passes.
            if (!isKind(element, kind == EKind::OBJECT_ARRAY ? EKind::OBJECT : EKind::INT))
                return false;
        }
        return true;
    }
    return false;
}

bool ReplyArray::countsFit(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    return intsFit(object, names, 0);
}

bool ReplyArray::intsFit(const rapidjson::Value& object, std::initializer_list<const char*> names, int least)
{
    for (const char* name : names) {
        const rapidjson::Value* value = JsonUtil::FindMember(object, name);
        // With least 1, the values 0 and 3000000000 fail, while 1.5, a string or an absent member
        // passes. IsInt comes before GetInt, which requires a 32-bit value.
        if (value && (value->IsInt64() || value->IsUint64()) && (!value->IsInt() || value->GetInt() < least))
            return false;
    }
    return true;
}

bool ReplyArray::rowCountsFit(const rapidjson::Value& reply, const char* name,
                              std::initializer_list<const char*> names)
{
    const rapidjson::Value* rows = JsonUtil::FindMember(reply, name);
    if (!rows || !rows->IsArray())
        return true;
    for (const rapidjson::Value& row : rows->GetArray()) {
        if (!countsFit(row, names))
            return false;
    }
    return true;
}
