#pragma once

// The build includes these settings ahead of every source that uses RapidJSON
// (a generated header), so the library has one configuration everywhere; this
// header keeps the same settings for a source compiled outside that build. Its asserts would abort the process
// on data it does not expect; the game checks every type before it reads a
// value, and outside data must never be able to stop the game.

#if defined(RAPIDJSON_RAPIDJSON_H_) && !defined(POMU_RAPIDJSON_CONFIGURED)
#error "Include Core/RapidJsonConfig.h before any rapidjson header"
#endif

#ifndef POMU_RAPIDJSON_CONFIGURED
#define POMU_RAPIDJSON_CONFIGURED 1
#define RAPIDJSON_ASSERT(x) ((void)0)
#define RAPIDJSON_HAS_STDSTRING 1
#endif

#include <rapidjson/fwd.h>
