#pragma once

#include "Core/JsonUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

/// The rows one reader makes of a JSON text, owned by the caller.
template <class Row>
std::vector<std::unique_ptr<Row>> readRows(const char* json, void (*reader)(const rapidjson::Value&,
                                                                            const std::function<void(Row*)>&))
{
    rapidjson::Document document;
    document.Parse(json);
    EXPECT_FALSE(document.HasParseError()) << json;
    std::vector<std::unique_ptr<Row>> rows;
    reader(document, [&rows](Row* row) { rows.emplace_back(row); });
    return rows;
}
