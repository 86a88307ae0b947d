/*
 * Streams one JSON object into a string buffer, a key and then its value for each call. The
 * constructor has already opened the object, the add calls chain by returning the same instance,
 * and str() closes it. Keys are not compared, so adding one twice writes it twice.
 */
#include "Http/HttpParams.h"

#include "Core/JsonUtil.h"

#include <rapidjson/document.h>

namespace {

// rapidjson counts lengths in its own SizeType. Passing the length keeps text after an embedded
// null character.
rapidjson::SizeType size(const std::string& text)
{
    return static_cast<rapidjson::SizeType>(text.size());
}

} // namespace

HttpParams& HttpParams::add(const char* key, int value)
{
    _writer.Key(key);
    _writer.Int(value);
    return *this;
}

HttpParams& HttpParams::add(const char* key, int64_t value)
{
    _writer.Key(key);
    _writer.Int64(value);
    return *this;
}

HttpParams& HttpParams::add(const char* key, uint64_t value)
{
    _writer.Key(key);
    _writer.Uint64(value);
    return *this;
}

HttpParams& HttpParams::add(const char* key, const std::string& value)
{
    _writer.Key(key);
    _writer.String(value.c_str(), size(value));
    return *this;
}

// An empty vector still writes its key, with [] as the value; the other list overloads do the
// same.
HttpParams& HttpParams::add(const char* key, const std::vector<int>& values)
{
    _writer.Key(key);
    _writer.StartArray();
    for (int value : values)
        _writer.Int(value);
    _writer.EndArray();
    return *this;
}

HttpParams& HttpParams::add(const char* key, const std::vector<int64_t>& values)
{
    _writer.Key(key);
    _writer.StartArray();
    for (int64_t value : values)
        _writer.Int64(value);
    _writer.EndArray();
    return *this;
}

HttpParams& HttpParams::add(const char* key, const std::vector<uint64_t>& values)
{
    _writer.Key(key);
    _writer.StartArray();
    for (uint64_t value : values)
        _writer.Uint64(value);
    _writer.EndArray();
    return *this;
}

HttpParams& HttpParams::add(const char* key, const std::vector<std::string>& values)
{
    _writer.Key(key);
    _writer.StartArray();
    for (const std::string& value : values)
        _writer.String(value.c_str(), size(value));
    _writer.EndArray();
    return *this;
}

// The text is parsed and written anew, so "[1, 2]" comes out as [1,2]. `fallback` must itself be
// valid JSON.
HttpParams& HttpParams::addRaw(const char* key, const std::string& json, const char* fallback)
{
    rapidjson::Document value;
    if (json.empty() || !JsonUtil::TryParse(json.c_str(), json.size(), &value))
        value.Parse(fallback);
    _writer.Key(key);
    value.Accept(_writer);
    return *this;
}

std::string HttpParams::str()
{
    // The object is closed only once, so a repeated call returns the same text.
    if (!_done) {
        _writer.EndObject();
        _done = true;
    }
    return _buffer.GetString();
}
