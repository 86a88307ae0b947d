#pragma once
// Builds the JSON object of one request's own parameters, key by key in the
// order given, so a request body reads the same on every run.

#include "Core/RapidJsonConfig.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HttpParams {
public:
    HttpParams() : _writer(_buffer) { _writer.StartObject(); }

    HttpParams& add(const char* key, int value);
    HttpParams& add(const char* key, int64_t value);
    HttpParams& add(const char* key, uint64_t value);
    HttpParams& add(const char* key, bool value) = delete; // flags go as 0/1: say which with addFlag
    HttpParams& addFlag(const char* key, bool value) { return add(key, value ? 1 : 0); }
    HttpParams& add(const char* key, const std::string& value);
    HttpParams& add(const char* key, const char* value) { return add(key, std::string(value ? value : "")); }
    HttpParams& add(const char* key, const std::vector<int>& values);
    HttpParams& add(const char* key, const std::vector<int64_t>& values);
    HttpParams& add(const char* key, const std::vector<uint64_t>& values);
    HttpParams& add(const char* key, const std::vector<std::string>& values);
    /// A JSON value written as it stands (a parse failure or empty text writes `fallback`).
    HttpParams& addRaw(const char* key, const std::string& json, const char* fallback);
    /// An array of objects, each written by `element` into a fresh object.
    template <class T>
    HttpParams& addObjects(const char* key, const std::vector<T>& values,
                           const std::function<void(HttpParams&, const T&)>& element)
    {
        _writer.Key(key);
        _writer.StartArray();
        for (const T& value : values) {
            _writer.StartObject();
            element(*this, value);
            _writer.EndObject();
        }
        _writer.EndArray();
        return *this;
    }

    /// The finished object; no key may be added after.
    [[nodiscard]] std::string str();

private:
    rapidjson::StringBuffer _buffer;
    rapidjson::Writer<rapidjson::StringBuffer> _writer;
    bool _done = false;
};
