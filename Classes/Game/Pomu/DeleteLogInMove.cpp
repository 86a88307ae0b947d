/*
 * Appends another log's detail rows, transferring their ownership; a self-move changes nothing.
 */
#include "Game/Pomu/DeleteLogInMove.h"

void DeleteLogInMove::moveDetails(DeleteLogInMove& other)
{
    if (&other == this)
        return;
    for (auto& row : other.details)
        details.push_back(std::move(row));
    other.details.clear();
}
