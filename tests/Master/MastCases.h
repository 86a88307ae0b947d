#pragma once

#include "Core/JsonUtil.h"

#include <string>
#include <vector>

// Every master table as the game's server sends it, stated independently of the row classes:
// the array, the toString format and the keys in field order, each with its type.

/// What one row class made of a source: each row's toString, in callback order.
struct MastReadResult
{
    std::vector<std::string> texts;
    bool distinctRows = true;
};

/// One JSON key of a table: its name, its type letter ('d' int, 'l' int64, 'f' float, 's' text)
/// and whether the row class leaves the field at its default although rows carry the key.
struct MastCaseKey
{
    std::string name;
    char type;
    bool neverRead;
};

/// One master table.
struct MastCase
{
    const char* array;
    const char* format;
    const char* keys;
    MastReadResult (*read)(const rapidjson::Value& source);

    [[nodiscard]] std::vector<MastCaseKey> keyList() const;
    /// True for the tables whose reader drops rows of other platforms or off offer.
    [[nodiscard]] bool filtered() const;
};

/// Every table, in the order the record classes are grouped.
const std::vector<MastCase>& allMastCases();
