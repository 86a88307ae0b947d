/*
 * Sets up an exchange and parses its own parameters when they are first asked for.
 */
#include "Http/HttpData.h"

HttpData::HttpData(int protocolId, std::string path, std::string requestJson, Callback callback, bool showLoading)
    : protocolId(protocolId), path(std::move(path)), requestJson(std::move(requestJson)),
      callback(std::move(callback)), showLoading(showLoading)
{
    _response.SetObject();
}

const rapidjson::Document& HttpData::getRequestParams() const
{
    if (!_paramsParsed) {
        // Set before parsing, so bad text is tried once; later changes to requestJson go unseen.
        _paramsParsed = true;
        _params.Parse(requestJson.c_str(), requestJson.size());
        if (_params.HasParseError() || !_params.IsObject())
            _params.SetObject();
    }
    return _params;
}
