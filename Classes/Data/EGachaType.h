#pragma once

/// Kinds of lottery, as the gacha master row's "gachaType" gives them.
enum EGachaType : int {
    GACHA_TYPE_RUBY = 1,
    GACHA_TYPE_COIN = 2,
    /// Several may be open at once; each gets a display slot.
    GACHA_TYPE_EVENT = 3,
    GACHA_TYPE_BEGINNER = 4,
    /// Featured characters to be earned; the first two open ones get their own slots.
    GACHA_TYPE_SPOTLIGHT = 5,
    GACHA_TYPE_START = 6,
    /// Numbered slots drawn without replacement.
    GACHA_TYPE_BOX = 11,
};
