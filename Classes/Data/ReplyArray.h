#pragma once
// The holders' reply readers replace a list only when the reply carries it.

#include "Core/JsonUtil.h"

/// The array `name` of a reply, or null when it is absent or no array (the reader then changes nothing).
[[nodiscard]] inline const rapidjson::Value* findReplyArray(const rapidjson::Value& reply, const char* name)
{
    const rapidjson::Value* found = JsonUtil::FindMember(reply, name);
    return found && found->IsArray() ? found : nullptr;
}
