// Requests and readers of the login, master-data, handshake, report and tutorial operations.

#include "Http/HttpInfo.h"

#include "Http/HttpParams.h"

void HttpInfo::reqHandshake(const HttpData::Callback& callback, bool ignoreMaintenance, bool showLoading)
{
    enqueue(PROTOCOL_HANDSHAKE, getProtocolName(PROTOCOL_HANDSHAKE),
            HttpParams().addFlag("ignoreMaintenance", ignoreMaintenance).str(), callback, showLoading);
}
