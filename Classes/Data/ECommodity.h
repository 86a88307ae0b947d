#pragma once
// A commodity id: the "commodityId" of a commodity row (an item, a currency,
// a ticket, a character, a title, ...). Its own type lets a function tell a
// commodity from a plain number of the same int.

enum ECommodity : int {};
