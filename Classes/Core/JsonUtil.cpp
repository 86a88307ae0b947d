/*
 * Parses JSON with rapidjson and reads typed values out of the result. Lookups by name go through
 * FindMember; the Extract functions hand what it finds to a Read function, which checks the type
 * before it converts, because rapidjson's getters assert on a wrong one. Parse reports failure by
 * exception and TryParse by its result, and TryParse also limits the nesting before the parser
 * runs.
 */
#include "Core/JsonUtil.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace {

bool isNullOrBool(const JsonUtil::Value& value)
{
    return value.IsNull() || value.IsBool();
}

// Brackets inside strings do not nest; for text that is no JSON the parser's own error follows.
bool nestsWithin(const char* json, size_t length, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < length; ++i) {
        const char c = json[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, [[1],[2]] passes because depth falls back to 1 between the inner
            // arrays, while [[[ fails at its third bracket.
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

bool JsonUtil::Every(const Document& object, const char* name, RowFunction row)
{
    // Without the cast the call would pick this Document overload again and never end.
    return Every(static_cast<const Value&>(object), name, std::move(row));
}

bool JsonUtil::Every(const Value& object, const char* name, RowFunction row)
{
    const Value* member = FindMember(object, name);
    if (!member)
        return false;
    if (!member->IsArray())
        return true;
    for (const Value& element : member->GetArray())
        row(element);
    return true;
}

bool JsonUtil::Group(const Document& object, const char* name, RowFunction row)
{
    return Group(static_cast<const Value&>(object), name, std::move(row));
}

bool JsonUtil::Group(const Value& object, const char* name, RowFunction row)
{
    const Value* member = FindMember(object, name);
    if (!member)
        return false;
    row(*member);
    return true;
}

void JsonUtil::ParseEvery(const char* json, const char* name, RowFunction row)
{
    // The document dies with this call, so row must copy whatever it wants to keep from an
    // element.
    Document document(nullptr, 1024);
    Parse(json, &document);
    Every(document, name, std::move(row));
}

void JsonUtil::Parse(const char* json, Document* document)
{
    if (!json || !document)
        throw std::exception();
    // The iterative parser keeps its nesting on the heap: a reply of a million
    // opening brackets is a syntax error, not a stack overflow.
    document->Parse<rapidjson::kParseIterativeFlag>(json);
    if (document->HasParseError())
        throw std::exception();
}

bool JsonUtil::TryParse(const char* json, size_t length, Document* document)
{
    if (!json || !document)
        return false;
    if (!nestsWithin(json, length, MAX_DEPTH)) {
        // The parser has not run, so the document's error flag says nothing about this failure;
        // setting null drops any earlier content.
        document->SetNull();
        return false;
    }
    document->Parse<rapidjson::kParseIterativeFlag>(json, length);
    return !document->HasParseError();
}

std::vector<int> JsonUtil::ExtractIntList(const Value& object, const char* name)
{
    std::vector<int> list;
    // An element that cannot be read still takes its place as 0, so indexes match the array:
    // [1,"x",3] gives 1, 0, 3.
    Every(object, name, [&list](const Value& element) { list.push_back(ReadInt(element, 0)); });
    return list;
}

int JsonUtil::ExtractInt(const Value& object, const char* name, int def)
{
    const Value* member = FindMember(object, name);
    return member ? ReadInt(*member, def) : def;
}

long long JsonUtil::ExtractInt64(const Value& object, const char* name, int def)
{
    const Value* member = FindMember(object, name);
    return member ? ReadInt64(*member, def) : def;
}

unsigned long long JsonUtil::ExtractUInt64(const Value& object, const char* name, int def)
{
    // Sign-extending the default first makes -1 the all-ones value.
    const long long wide = ExtractInt64(object, name, def);
    // An unsigned value past the signed range survives the trip, since ReadInt64 keeps its bits
    // and this cast restores them.
    return static_cast<unsigned long long>(wide);
}

std::string JsonUtil::ExtractString(const Value& object, const char* name, std::string def)
{
    const Value* member = FindMember(object, name);
    if (!member)
        return def;
    // JSON null is no string, so it gives def here, while the numeric readers turn it into 0.
    const char* text = ReadText(*member);
    return text ? std::string(text) : def;
}

long long JsonUtil::ExtractDate(const Value& object, const char* name, long long def)
{
    const Value* member = FindMember(object, name);
    return member ? ReadDate(*member, def) : def;
}

long long JsonUtil::ReadDate(const Value& value, long long def)
{
    if (value.IsInt64())
        return std::clamp<long long>(value.GetInt64(), 0, LATEST_DATE_MS);
    if (value.IsUint64())
        return LATEST_DATE_MS;
    return ReadInt64(value, def);
}

const JsonUtil::Value* JsonUtil::FindMember(const Value& object, const char* name)
{
    // rapidjson's FindMember asserts on a value that is no object, hence the check first.
    if (!name || !object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

int JsonUtil::ReadInt(const Value& value, int def)
{
    if (value.IsInt())
        return value.GetInt();
    // Going through uint32_t keeps the low half: 4294967301 gives 5 and 4294967295 gives -1.
    if (value.IsInt64() || value.IsUint64())
        return static_cast<int>(
            static_cast<std::uint32_t>(value.IsInt64() ? value.GetInt64() : value.GetUint64()));
    if (isNullOrBool(value))
        return 0;
    return def;
}

long long JsonUtil::ReadInt64(const Value& value, long long def)
{
    if (value.IsInt64())
        return value.GetInt64();
    if (value.IsUint64())
        return static_cast<long long>(value.GetUint64());
    if (isNullOrBool(value))
        return 0;
    return def;
}

double JsonUtil::ReadDouble(const Value& value, double def)
{
    // Integers past 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
    if (value.IsNumber())
        return value.GetDouble();
    if (isNullOrBool(value))
        return 0.0;
    return def;
}

const char* JsonUtil::ReadText(const Value& value)
{
    // The pointer leads into storage held by the value or its document and must not outlive them.
    return value.IsString() ? value.GetString() : nullptr;
}
