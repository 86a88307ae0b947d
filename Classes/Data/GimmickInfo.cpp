/*
 * Answers questions about a gimmick id: how it is placed, whether it blocks, moves or can be
 * deleted, which id stands for its family, which ids it depends on and which tutorials a stage
 * needs. The ranges in `PROPERTY_GROUPS` are counted at compile time and expanded into one map,
 * which the property predicates read through `findProperty`. The family and tutorial mappings
 * carry their own range lists instead. The instance state used here is the boss-factor rows loaded
 * from JSON and the macaron, jelly and cotton-candy progress, which `init` sets to its starting
 * values.
 */
#include "Data/GimmickInfo.h"

#include "App/GameManager.h"
#include "Data/StageInfo.h"
#include "Master/SuperpomuBossFactorMast.h"

#include <cstddef>
#include <map>
#include <vector>

namespace {

// Both ends belong to the range, so a single id is written as {891, 891}.
struct IdRange
{
    int first;
    int last;
};

// Stored in `Property::kind`. An id has one kind, so exactly one of `isStageInitGimmick`,
// `isStagePomu` and `isStageStartGimmick` is true for it.
enum EPlacement : int {
    BOARD = 0,
    PIECE = 1,
    START = 2,
};

// Filled by position in `PROPERTY_GROUPS`, so two swapped flags would still compile. Changing the
// field order here means changing every row there.
struct Property
{
    int kind;
    bool blocking;
    bool deletable;
    // Independent of `deletable`, not its opposite: id 0 has both set and id 1 has neither.
    bool neverDeletable;
    bool outer;
    bool move;
};

struct PropertyGroup
{
    Property property;
    // Points at the range array without copying it, so the array must live as long as the group;
    // the G arrays are constants with static lifetime.
    const IdRange* ranges;
    std::size_t rangeCount;
};

// Property groups: every id of a group shares the group's values.
constexpr IdRange G01[] = {{0, 0}};
constexpr IdRange G02[] = {{101, 101}};
constexpr IdRange G03[] = {{111, 112}, {121, 122}, {131, 132}, {141, 142}, {161, 161}, {4901, 4901}};
// Grouping follows the shared values, not the numbering: 5300 sits here, while 5301 to 5304 are in
// G12.
constexpr IdRange G04[] = {{151, 153}, {891, 891}, {5300, 5300}, {99999, 99999}};
constexpr IdRange G05[] = {{1511, 1511}, {4602, 4602}};
constexpr IdRange G06[] = {{1491, 1492}, {1991, 1991}, {2201, 2204}, {2501, 2504}, {2511, 2514}, {4101, 4103},
                           {4201, 4203}, {4301, 4303}, {4701, 4704}, {5131, 5134}, {5152, 5152}, {5190, 5193},
                           {5230, 5233}, {5280, 5283}, {5320, 5323}, {5363, 5366}};
constexpr IdRange G07[] = {{1, 1}, {10001, 10003}, {20000, 20000}};
// START ids that do not block; the other START groups all block.
constexpr IdRange G08[] = {{301, 305}, {361, 365}, {371, 375}, {1201, 1201}, {2901, 2905}, {5261, 5269}};
constexpr IdRange G09[] = {{3403, 3403}, {3901, 3902}, {5160, 5170}};
constexpr IdRange G10[] = {{11, 11},     {21, 21},     {1512, 1512}, {3802, 3802},
                           {4603, 4605}, {5112, 5112}, {5251, 5253}};
constexpr IdRange G11[] = {{3301, 3301}, {3803, 3803}, {4503, 4503}};
constexpr IdRange G12[] = {
    {401, 407},   {601, 601},   {611, 611},   {701, 703},   {801, 801},   {1011, 1011}, {1101, 1101},
    {1321, 1321}, {1611, 1611}, {1621, 1621}, {1631, 1631}, {1641, 1641}, {1651, 1651}, {1661, 1661},
    {1691, 1691}, {1711, 1711}, {1721, 1721}, {1731, 1731}, {1741, 1741}, {1751, 1751}, {1761, 1761},
    {1791, 1791}, {2100, 2109}, {2111, 2119}, {2301, 2301}, {2701, 2706}, {3001, 3002}, {3201, 3204},
    {4001, 4001}, {4801, 4808}, {5142, 5142}, {5180, 5182}, {5201, 5202}, {5211, 5218}, {5221, 5228},
    {5240, 5243}, {5301, 5304}, {5310, 5313}, {5341, 5346}, {5350, 5350}};
constexpr IdRange G13[] = {
    {201, 203},     {220, 229},     {231, 231},     {311, 311},     {900, 915},   {1001, 1001}, {1301, 1302},
    {1322, 1322},   {1401, 1402},   {1513, 1513},   {1801, 1801},   {1901, 1901}, {2001, 2001}, {2401, 2401},
    {2601, 2602},   {2801, 2809},   {3101, 3101},   {3311, 3313},   {3401, 3402}, {3501, 3504}, {3701, 3701},
    {3791, 3791},   {3801, 3801},   {4002, 4002},   {4402, 4402},   {4501, 4502}, {4601, 4601}, {5101, 5105},
    {5111, 5111},   {5113, 5115},   {5120, 5120},   {5141, 5141},   {5151, 5151}, {5210, 5210}, {5250, 5250},
    {5254, 5256},   {5271, 5271},   {5290, 5299},   {5330, 5339},   {5351, 5354}, {5360, 5362}, {10004, 10004},
    {30001, 30003}, {30005, 30008}, {40001, 40003}};
constexpr IdRange G14[] = {{501, 504},   {3601, 3603}, {4401, 4401}, {5001, 5001},
                           {5270, 5270}, {5340, 5340}};

// Takes the array by reference so that N is deduced and the stored count cannot disagree with the
// array's length.
template <std::size_t N> constexpr PropertyGroup group(Property property, const IdRange (&ranges)[N])
{
    return {property, ranges, N};
}

// Values read kind, blocking, deletable, neverDeletable, outer, move. Id 5265 in G08 is therefore
// a START gimmick that does not block, is deletable and outer, and does not move. The row order
// must match `GROUP_SIZES`.
constexpr PropertyGroup PROPERTY_GROUPS[] = {
    group({BOARD, true, true, true, false, false}, G01),    group({BOARD, false, false, true, false, false}, G02),
    group({BOARD, false, false, true, true, false}, G03),   group({BOARD, true, false, true, false, false}, G04),
    group({BOARD, true, false, true, true, false}, G05),    group({BOARD, true, true, false, false, false}, G06),
    group({PIECE, true, false, false, false, true}, G07),   group({START, false, true, false, true, false}, G08),
    group({START, true, false, false, false, true}, G09),   group({START, true, false, true, false, true}, G10),
    group({START, true, false, true, true, false}, G11),    group({START, true, true, false, false, false}, G12),
    group({START, true, true, false, false, true}, G13),    group({START, true, true, false, true, false}, G14),
};

// Adds last - first + 1 for each inclusive range. G04 gives 3 + 1 + 1 + 1 = 6.
constexpr int countIds(const PropertyGroup& group)
{
    int count = 0;
    for (std::size_t i = 0; i < group.rangeCount; ++i)
        count += group.ranges[i].last - group.ranges[i].first + 1;
    return count;
}

// Sums range lengths, so an id listed in two groups would count twice here although the map can
// hold it only once.
constexpr int countAllIds()
{
    int count = 0;
    for (const PropertyGroup& group : PROPERTY_GROUPS)
        count += countIds(group);
    return count;
}

// Expected id count of each group, in table order. Adding an id to a range means raising the
// matching number here and `PROPERTY_COUNT` in the class, or the build stops.
constexpr int GROUP_SIZES[] = {1, 1, 10, 6, 2, 53, 5, 30, 14, 11, 3, 112, 127, 11};
// Equal lengths keep the loop in `groupSizesMatch` inside both arrays.
static_assert(sizeof(GROUP_SIZES) / sizeof(GROUP_SIZES[0]) == sizeof(PROPERTY_GROUPS) / sizeof(PROPERTY_GROUPS[0]));

// Compares group by group, which catches an id moved from one group to another with the total
// unchanged.
constexpr bool groupSizesMatch()
{
    for (std::size_t i = 0; i < sizeof(GROUP_SIZES) / sizeof(GROUP_SIZES[0]); ++i) {
        if (countIds(PROPERTY_GROUPS[i]) != GROUP_SIZES[i])
            return false;
    }
    return true;
}

static_assert(groupSizesMatch(), "a property group lost or gained an id");
// 1 + 1 + 10 + 6 + 2 + 53 + 5 + 30 + 14 + 11 + 3 + 112 + 127 + 11 = 386.
static_assert(countAllIds() == GimmickInfo::PROPERTY_COUNT, "the property table holds 386 gimmick ids");

// Expands the ranges on the first call into a map with one entry per id, and returns that same map
// afterwards. Initialising a function-local static happens once even when several threads arrive
// together.
const std::map<int, Property>& properties()
{
    static const std::map<int, Property> table = [] {
        std::map<int, Property> map;
        for (const PropertyGroup& group : PROPERTY_GROUPS) {
            for (std::size_t i = 0; i < group.rangeCount; ++i) {
                // `emplace` leaves an existing entry alone, so the earlier group would win if two
                // groups listed the same id.
                for (int id = group.ranges[i].first; id <= group.ranges[i].last; ++id)
                    map.emplace(id, group.property);
            }
        }
        return map;
    }();
    return table;
}

// Null means the id is not in the table, and the caller picks the default. The predicates below
// treat such an id as START, blocking and deletable with the other flags false, the same values as
// G12. A returned pointer stays valid because the table is not changed once built.
const Property* findProperty(int gimmickId)
{
    const auto& table = properties();
    const auto it = table.find(gimmickId);
    return it == table.end() ? nullptr : &it->second;
}

// Built before main so that the first board never pays for it.
const bool PROPERTIES_READY = !properties().empty();

// Scans the ranges in order with both ends included; an empty list gives false.
bool inRanges(int id, std::initializer_list<IdRange> ranges)
{
    for (const IdRange& range : ranges) {
        if (id >= range.first && id <= range.last)
            return true;
    }
    return false;
}

// Sends every id from first to last, both included, to the one target.
struct IdMapping
{
    int first;
    int last;
    int target;
};

// The first matching range wins and its target is not looked up again, so mappings do not chain.
// With {302, 305, 301}, id 304 gives 301; an id outside all the ranges gives the fallback.
int mapId(int id, std::initializer_list<IdMapping> mappings, int fallback)
{
    for (const IdMapping& mapping : mappings) {
        if (id >= mapping.first && id <= mapping.last)
            return mapping.target;
    }
    return fallback;
}

// When an id lies in `sources`, its dependents are all the ids of `members`, which need not
// include the id itself.
struct DependentRule
{
    std::vector<IdRange> sources;
    std::vector<IdRange> members;
    // Adds the queried id without its siblings: 2703 gives {2701, 2703}, leaving out 2702 and
    // 2704.
    bool withSelf;
};

// Built on the first call and then reused. No id is a source in two rules, so their order has no
// effect; an overlapping addition would make it matter, because `getGimmickDependent` stops at the
// first match.
const std::vector<DependentRule>& dependentRules()
{
    // Members are the whole answer when the last value is false. The first rule has none, so 0 or
    // 10001 yields an empty set, and 220 yields {221, 231} without 220 itself.
    static const std::vector<DependentRule> rules = {
        {{{0, 0}, {11, 11}, {21, 21}, {10001, 10004}, {20000, 20000}}, {}, false},
        {{{202, 203}}, {{201, 203}}, false},
        {{{220, 229}}, {{221, 221}, {231, 231}}, false},
        {{{302, 305}}, {{301, 305}}, false},
        {{{311, 311}}, {{301, 301}, {311, 311}, {361, 361}, {371, 371}}, false},
        {{{362, 365}}, {{361, 365}}, false},
        {{{372, 375}}, {{371, 375}}, false},
        {{{402, 407}}, {{401, 407}}, false},
        {{{502, 504}}, {{501, 504}}, false},
        {{{702, 703}}, {{701, 703}}, false},
        {{{891, 891}}, {{801, 801}, {891, 891}}, false},
        {{{900, 909}}, {{901, 909}}, false},
        {{{910, 915}}, {{911, 915}}, false},
        {{{1301, 1302}}, {{1301, 1302}}, false},
        {{{1321, 1322}}, {{1321, 1322}}, false},
        {{{1491, 1491}}, {{1401, 1401}, {1491, 1491}}, false},
        {{{1492, 1492}}, {{1402, 1402}, {1492, 1492}}, false},
        {{{1511, 1513}}, {{1511, 1513}}, false},
        {{{1611, 1611}, {1621, 1621}, {1631, 1631}, {1641, 1641}, {1651, 1651}, {1661, 1661}, {1691, 1691}},
         {{1611, 1611}, {1621, 1621}, {1631, 1631}, {1641, 1641}, {1651, 1651}, {1661, 1661}},
         false},
        {{{1711, 1711}, {1721, 1721}, {1731, 1731}, {1741, 1741}, {1751, 1751}, {1761, 1761}, {1791, 1791}},
         {{1711, 1711}, {1721, 1721}, {1731, 1731}, {1741, 1741}, {1751, 1751}, {1761, 1761}},
         false},
        {{{1901, 1901}, {1991, 1991}}, {{1901, 1901}, {1991, 1991}}, false},
        {{{2102, 2109}, {2112, 2119}}, {{2100, 2101}, {2111, 2111}}, false},
        {{{2201, 2204}}, {{201, 201}, {2201, 2204}}, false},
        {{{2501, 2504}}, {{301, 301}, {2501, 2504}}, false},
        {{{2511, 2514}}, {{2511, 2514}, {2901, 2901}}, false},
        {{{2601, 2602}}, {{2601, 2602}}, false},
        {{{2702, 2706}}, {{2701, 2701}}, true},
        {{{2802, 2809}}, {{2801, 2801}}, true},
        {{{2901, 2905}}, {{2901, 2905}}, false},
        {{{3002, 3002}}, {{3001, 3002}}, false},
        {{{3202, 3204}}, {{3201, 3201}}, true},
        {{{3301, 3301}, {3311, 3313}}, {{3301, 3301}, {3311, 3313}}, false},
        {{{3401, 3403}}, {{3401, 3403}}, false},
        {{{3501, 3504}}, {{3501, 3504}}, false},
        {{{3601, 3603}}, {{3601, 3603}}, false},
        {{{3701, 3701}, {3791, 3791}}, {{3701, 3701}, {3791, 3791}}, false},
        {{{3801, 3803}}, {{3801, 3803}}, false},
        {{{3901, 3902}}, {{3901, 3902}}, false},
        {{{4001, 4002}}, {{4001, 4002}}, false},
        {{{4101, 4103}}, {{4101, 4103}}, false},
        {{{4201, 4203}}, {{4201, 4203}}, false},
        {{{4301, 4303}}, {{4301, 4303}}, false},
        {{{4401, 4402}}, {{4401, 4402}}, false},
        {{{4501, 4503}}, {{4501, 4503}}, false},
        {{{4601, 4605}}, {{4601, 4605}}, false},
        {{{4701, 4704}}, {{1301, 1302}, {4701, 4704}}, false},
        {{{4801, 4808}}, {{4801, 4808}}, false},
        {{{5101, 5105}}, {{201, 201}, {301, 301}, {401, 401}, {5101, 5104}}, false},
        {{{5111, 5115}}, {{5111, 5115}}, false},
        {{{5120, 5120}}, {{401, 401}, {5120, 5120}, {5131, 5134}}, false},
        {{{5131, 5134}}, {{5131, 5134}}, false},
        {{{5141, 5142}}, {{5141, 5142}}, false},
        {{{5151, 5152}}, {{5151, 5152}}, false},
        {{{5160, 5170}}, {{5160, 5170}}, false},
        {{{5180, 5182}}, {{5180, 5182}}, false},
        {{{5190, 5193}}, {{2001, 2001}, {5190, 5193}}, false},
        {{{5201, 5202}},
         {{401, 401}, {801, 801}, {1321, 1322}, {3401, 3403}, {5120, 5120}, {5201, 5202}},
         false},
        {{{5210, 5218}, {5221, 5228}}, {{5210, 5211}, {5221, 5221}}, false},
        {{{5230, 5233}}, {{601, 601}, {5230, 5233}}, false},
        {{{5240, 5243}}, {{5240, 5243}}, false},
        {{{5250, 5256}}, {{5250, 5256}}, false},
        {{{5262, 5269}}, {{5261, 5261}}, true},
        {{{5270, 5271}}, {{5270, 5271}}, false},
        {{{5280, 5283}}, {{1321, 1322}, {5280, 5283}}, false},
        {{{5290, 5299}}, {{701, 703}, {5290, 5299}}, false},
        {{{5300, 5304}}, {{5300, 5304}}, false},
        {{{5310, 5313}}, {{5310, 5313}}, false},
        {{{5320, 5323}}, {{1201, 1201}, {5320, 5323}}, false},
        {{{5330, 5339}}, {{11, 11}, {21, 21}, {201, 201}, {5330, 5339}}, false},
        {{{5340, 5346}}, {{5340, 5346}}, false},
        {{{5350, 5354}}, {{5350, 5354}}, false},
        {{{5360, 5366}}, {{5360, 5366}}, false},
    };
    return rules;
}

// Same inclusive test as `inRanges`, for the vectors in which the rules keep their ranges.
bool hasRange(const std::vector<IdRange>& ranges, int id)
{
    for (const IdRange& range : ranges) {
        if (id >= range.first && id <= range.last)
            return true;
    }
    return false;
}

} // namespace

// Asks `GameManager` on each call and caches nothing here.
GimmickInfo* GimmickInfo::getInstance()
{
    return GameManager::getInstance()->getGimmickInfo();
}

// The cast only marks the constant as used; it does no work at run time.
GimmickInfo::GimmickInfo()
{
    (void)PROPERTIES_READY;
}

GimmickInfo::~GimmickInfo() = default;

// Empties the boss-factor rows only. The property table and the dependency rules are static and
// unaffected, as are the counters.
void GimmickInfo::clearAllMaster()
{
    _superpomuBossFactors.clear();
}

// Files each row handed to the callback under its gimmick id, the key that
// `GetSuperpomuBossFactorMast` searches by. The table is not cleared first; `clearAllMaster` does
// that.
void GimmickInfo::AddSuperpomuBossFactorMastFromJson(const rapidjson::Value& masterData)
{
    SuperpomuBossFactorMast::make(
        masterData, [this](SuperpomuBossFactorMast* row) { _superpomuBossFactors.add(row->gimmickId, row); });
}

const SuperpomuBossFactorMast* GimmickInfo::GetSuperpomuBossFactorMast(int gimmickId) const
{
    return _superpomuBossFactors.find(gimmickId);
}

bool GimmickInfo::isStageInitGimmick(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return property && property->kind == BOARD;
}

bool GimmickInfo::isStagePomu(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return property && property->kind == PIECE;
}

// True for an id missing from the table, so that it still falls under one of the three kinds.
bool GimmickInfo::isStageStartGimmick(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return !property || property->kind == START;
}

// An unknown id is taken to block.
bool GimmickInfo::isBlocking(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return !property || property->blocking;
}

// An unknown id is taken to be deletable. False here does not imply `isNeverDeletableGimmick`:
// 10001 is false for both.
bool GimmickInfo::isDeletableGimmick(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return !property || property->deletable;
}

bool GimmickInfo::isNeverDeletableGimmick(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return property && property->neverDeletable;
}

bool GimmickInfo::isOuterGimmick(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return property && property->outer;
}

// Both PIECE and START ids can move, such as 1 and 201; no BOARD group does.
bool GimmickInfo::isMoveGimmick(int gimmickId)
{
    const Property* property = findProperty(gimmickId);
    return property && property->move;
}

// A fixed list, not the combination of `isBlocking` and `isDeletableGimmick`: 601 satisfies both
// and still returns false here.
bool GimmickInfo::isBlockingButDeletable(int gimmickId)
{
    return gimmickId == 4401 || gimmickId == 5270 || gimmickId == 5340;
}

// Of the 5310 to 5313 family only 5313 counts as large; 5311 and 5312 are reported by the two
// methods that follow.
bool GimmickInfo::isLargeGimmick(int gimmickId)
{
    return inRanges(gimmickId, {{1011, 1011},
                                {1101, 1101},
                                {2301, 2301},
                                {3002, 3002},
                                {3201, 3204},
                                {5202, 5202},
                                {5313, 5313},
                                {5350, 5350},
                                {99999, 99999}});
}

bool GimmickInfo::is2SquaresGimmick(int gimmickId)
{
    return gimmickId == 5311;
}

bool GimmickInfo::is3SquaresGimmick(int gimmickId)
{
    return gimmickId == 5312;
}

bool GimmickInfo::isChocolateGimmick(int gimmickId)
{
    return gimmickId >= 401 && gimmickId <= 407;
}

// Leaves out 2100, 2101 and 2111, the ids that the dependency rule returns for this family.
bool GimmickInfo::isCreamEclairGimmick(int gimmickId)
{
    return inRanges(gimmickId, {{2102, 2109}, {2112, 2119}});
}

// Also splits the id into a number from 2 to 9, placed in `first` for the 2102 range and in
// `second` for the 2112 range. 2105 gives 5 and 0, and 2113 gives 0 and 3. Both outputs are 0 when
// the result is false.
bool GimmickInfo::isCreamEclairGimmick(int gimmickId, int& first, int& second)
{
    first = 0;
    second = 0;
    if (gimmickId >= 2102 && gimmickId <= 2109)
        first = gimmickId - 2100;
    else if (gimmickId >= 2112 && gimmickId <= 2119)
        second = gimmickId - 2110;
    return isCreamEclairGimmick(gimmickId);
}

// Narrower than the dependency family: 4801 and 4806 to 4808 return false.
bool GimmickInfo::isDangoStickGimmick(int gimmickId)
{
    return gimmickId >= 4802 && gimmickId <= 4805;
}

bool GimmickInfo::isMitarashiDangoStickGimmick(int gimmickId)
{
    return gimmickId >= 5341 && gimmickId <= 5344;
}

bool GimmickInfo::isSweetsBoxGimmick(int gimmickId)
{
    return gimmickId >= 5101 && gimmickId <= 5105;
}

bool GimmickInfo::isKaminariOkoshiGimmick(int gimmickId)
{
    return inRanges(gimmickId, {{5211, 5218}, {5221, 5228}});
}

// Works like the cream eclair overload, with offsets that make both ranges start at 2: 5214 gives
// first 5, and 5228 gives second 9. The output not concerned stays 0.
bool GimmickInfo::isKaminariOkoshiGimmick(int gimmickId, int& first, int& second)
{
    first = 0;
    second = 0;
    if (gimmickId >= 5211 && gimmickId <= 5218)
        first = gimmickId - 5209;
    else if (gimmickId >= 5221 && gimmickId <= 5228)
        second = gimmickId - 5219;
    return isKaminariOkoshiGimmick(gimmickId);
}

// Cuts across the placement kinds: 10001 to 10003 and 20000 are PIECE ids, while 10004 and the
// higher ranges other than 20000 are START ids. The PIECE id 1 is not included.
bool GimmickInfo::isDrum(int gimmickId)
{
    return inRanges(gimmickId,
                    {{10001, 10004}, {20000, 20000}, {30001, 30003}, {30005, 30008}, {40001, 40003}});
}

// Covers the ranges of `isChocolateGimmick` and `isSweetsBoxGimmick` and adds 5120, so a change to
// either range has to be repeated here.
bool GimmickInfo::isChocolateDeleteSkillTargetGimmick(int gimmickId)
{
    return inRanges(gimmickId, {{401, 407}, {5101, 5105}, {5120, 5120}});
}

// The two accepted ids form G05, which is neither deletable nor movable; their results are in G13,
// which is both. Other ids give -1, so check for it before using the result as an id.
int GimmickInfo::getJuiceGimmickId(int gimmickId)
{
    if (gimmickId == 1511)
        return 1513;
    if (gimmickId == 4602)
        return 4601;
    return -1;
}

// For cream eclairs the count equals the number that the splitting overload extracts, so 2105 and
// 2115 both give 5. Any id not listed gives 1, including unknown and never-deletable ones.
int GimmickInfo::getDeleteCount(int gimmickId)
{
    switch (gimmickId) {
    case 2102: case 2112: case 3202: return 2;
    case 2103: case 2113: case 3203: return 3;
    case 2104: case 2114: case 3204: return 4;
    case 2105: case 2115: return 5;
    case 1011: case 2106: case 2116: return 6;
    case 2107: case 2117: return 7;
    case 2108: case 2118: case 5350: return 8;
    case 2109: case 2119: return 9;
    case 2301: return 10;
    case 1101: return 15;
    default: return 1;
    }
}

// Unlisted ids return unchanged, so a base id maps to itself. The 5290 family has three bases:
// 5293 and 5296 go to 5290, 5294 and 5297 to 5291, 5295 and 5298 to 5292, while 5299 stays as it
// is.
int GimmickInfo::getOrgGimmickId(int gimmickId)
{
    return mapId(gimmickId,
                 {{202, 203, 201},    {302, 305, 301},    {362, 365, 361},    {372, 375, 371},
                  {402, 407, 401},    {502, 504, 501},    {702, 703, 701},    {1302, 1302, 1301},
                  {1322, 1322, 1321}, {2602, 2602, 2601}, {2902, 2905, 2901}, {3002, 3002, 3001},
                  {3312, 3313, 3311}, {3502, 3504, 3501}, {3602, 3603, 3601}, {4002, 4002, 4001},
                  {5142, 5142, 5141}, {5202, 5202, 5201}, {5241, 5243, 5240}, {5293, 5293, 5290},
                  {5296, 5296, 5290}, {5294, 5294, 5291}, {5297, 5297, 5291}, {5295, 5295, 5292},
                  {5298, 5298, 5292}, {5311, 5313, 5310}, {5331, 5339, 5330}},
                 gimmickId);
}

// The representative is not necessarily the lowest id: 5101 and 5103 to 5105 go to 5102, and 5254
// and 5255 go to 5256. The families differ from `getOrgGimmickId`, which leaves 221 unchanged
// where this gives 220.
int GimmickInfo::getStageAddGimmickGroup(int gimmickId)
{
    return mapId(gimmickId,
                 {{202, 203, 201},    {221, 229, 220},    {901, 909, 900},    {911, 915, 910},
                  {1302, 1302, 1301}, {1322, 1322, 1321}, {1621, 1621, 1611}, {1631, 1631, 1611},
                  {1641, 1641, 1611}, {1651, 1651, 1611}, {1661, 1661, 1611}, {1691, 1691, 1611},
                  {1721, 1721, 1711}, {1731, 1731, 1711}, {1741, 1741, 1711}, {1751, 1751, 1711},
                  {1761, 1761, 1711}, {1791, 1791, 1711}, {2602, 2602, 2601}, {3312, 3313, 3311},
                  {3402, 3403, 3401}, {3502, 3504, 3501}, {4002, 4002, 4001}, {5101, 5101, 5102},
                  {5103, 5105, 5102}, {5114, 5115, 5113}, {5142, 5142, 5141}, {5241, 5243, 5240},
                  {5254, 5255, 5256}, {5331, 5339, 5330}, {5361, 5362, 5360}},
                 gimmickId);
}

// A result of -1 means that the id has no tutorial. Otherwise ids sharing a tutorial map to one
// representative, which may lie in another number range: 4201 and 4301 both give 4101. Unlisted
// ids stand for themselves.
int GimmickInfo::getTutorialGimmickId(int gimmickId)
{
    return mapId(gimmickId,
                 {{0, 0, -1},          {1, 1, -1},          {11, 11, -1},        {101, 101, -1},
                  {10001, 10004, -1},  {20000, 20000, -1},  {112, 112, 111},     {121, 122, 111},
                  {131, 132, 111},     {141, 142, 111},     {203, 203, 202},     {221, 229, 220},
                  {303, 305, 302},     {361, 361, 301},     {371, 371, 301},     {362, 365, 302},
                  {372, 375, 302},     {403, 407, 402},     {503, 504, 502},     {703, 703, 702},
                  {901, 909, 900},     {911, 915, 910},     {1302, 1302, 1301},  {1322, 1322, 1321},
                  {1512, 1512, 1511},  {1621, 1621, 1611},  {1631, 1631, 1611},  {1641, 1641, 1611},
                  {1651, 1651, 1611},  {1661, 1661, 1611},  {1691, 1691, 1611},  {1721, 1721, 1711},
                  {1731, 1731, 1711},  {1741, 1741, 1711},  {1751, 1751, 1711},  {1761, 1761, 1711},
                  {1791, 1791, 1711},  {2101, 2109, 2100},  {2111, 2119, 2100},  {2202, 2204, 2201},
                  {2502, 2504, 2501},  {2512, 2514, 2511},  {2602, 2602, 2601},  {2702, 2706, 2701},
                  {2802, 2809, 2801},  {2903, 2905, 2902},  {3002, 3002, 3001},  {3202, 3204, 3201},
                  {3311, 3313, 3301},  {3402, 3403, 3401},  {3502, 3504, 3501},  {3602, 3603, 3601},
                  {3802, 3803, 3801},  {3902, 3902, 3901},  {4002, 4002, 4001},  {4102, 4103, 4101},
                  {4201, 4203, 4101},  {4301, 4303, 4101},  {4402, 4402, 4401},  {4502, 4503, 4501},
                  {4602, 4605, 4601},  {4702, 4704, 4701},  {4802, 4808, 4801},  {5102, 5105, 5101},
                  {5112, 5115, 5111},  {5132, 5134, 5131},  {5142, 5142, 5141},  {5152, 5152, 5151},
                  {5161, 5170, 5160},  {5181, 5182, 5180},  {5191, 5193, 5190},  {5202, 5202, 5201},
                  {5211, 5218, 5210},  {5221, 5228, 5210},  {5231, 5233, 5230},  {5241, 5243, 5240},
                  {5251, 5256, 5250},  {5262, 5269, 5261},  {5271, 5271, 5270},  {5281, 5283, 5280},
                  {5291, 5299, 5290},  {5302, 5304, 5301},  {5311, 5313, 5310},  {5321, 5323, 5320},
                  {5331, 5339, 5330},  {5341, 5346, 5340},  {5351, 5354, 5350},  {5361, 5362, 5360},
                  {5364, 5366, 5363}},
                 gimmickId);
}

// Uses the first rule that has the id among its sources; an id without a rule depends only on
// itself, so 201 gives {201}. Overlapping member ranges are harmless because the set drops
// duplicates.
std::set<int> GimmickInfo::getGimmickDependent(int gimmickId)
{
    for (const DependentRule& rule : dependentRules()) {
        if (!hasRange(rule.sources, gimmickId))
            continue;
        std::set<int> ids;
        for (const IdRange& range : rule.members) {
            for (int id = range.first; id <= range.last; ++id)
                ids.insert(id);
        }
        if (rule.withSelf)
            ids.insert(gimmickId);
        return ids;
    }
    return {gimmickId};
}

// Collects tutorials for the gimmicks of the current stage, so the stage id must be set before the
// call. The result is ordered by id and free of duplicates, however often a gimmick occurs in the
// list.
std::set<int> GimmickInfo::getGimmickTutorialList() const
{
    std::set<int> tutorials;
    const int stageId = StageInfo::getInstance()->getCurrentStageId();
    for (const int gimmickId : GameManager::getInstance()->getGimmickIdList(stageId)) {
        const int tutorial = getTutorialGimmickId(gimmickId);
        if (tutorial == -1)
            continue;
        tutorials.insert(tutorial);
        // Some tutorials bring others with them: any id from 5290 to 5299 maps to 5290 and so also
        // adds 701.
        switch (tutorial) {
        case 5201:
        case 5202:
            tutorials.insert({5120, 801, 1321, 3401});
            break;
        case 5290:
            tutorials.insert(701);
            break;
        case 5300:
            tutorials.insert(5301);
            break;
        case 5363:
            tutorials.insert(5360);
            break;
        default:
            break;
        }
        // Adds the tutorial of the family's base as well. For 203 the tutorial is 202, whose base
        // is 201, so both 201 and 202 end up in the set. The check after it keeps the -1 marker
        // out.
        const int base = getTutorialGimmickId(getOrgGimmickId(tutorial));
        if (base != -1)
            tutorials.insert(base);
    }
    return tutorials;
}

// Numbers start at 1 because the count-up methods accept only the number currently expected.
void GimmickInfo::init()
{
    _currentNumberMacaron = 1;
    _currentNumberJelly = 1;
    _currentColorfulCottonCandy = 5301;
}

// Advances only on the expected number: at 1, a call with 1 moves to 2, while a call with 3 or a
// repeated 1 changes nothing.
void GimmickInfo::countUpCurrentNumberMacaron(int number)
{
    if (number == _currentNumberMacaron)
        _currentNumberMacaron = number + 1;
}

// Unlike the macaron counter, this stops after one advance while `_isCountedJelly` stays set: from
// 1 with the flag clear, calls with 1 and then 2 leave it at 2, where macarons would reach 3.
void GimmickInfo::countUpCurrentNumberJelly(int number)
{
    if (_isCountedJelly || number != _currentNumberJelly)
        return;
    _isCountedJelly = true;
    _currentNumberJelly = number + 1;
}

// Advances before returning, so the first call after `init` gives 5302, followed by 5303, 5304 and
// 5301 again. Any other stored value also leads back to 5301.
int GimmickInfo::nextColorfulCottonCandy()
{
    switch (_currentColorfulCottonCandy) {
    case 5301: _currentColorfulCottonCandy = 5302; break;
    case 5302: _currentColorfulCottonCandy = 5303; break;
    case 5303: _currentColorfulCottonCandy = 5304; break;
    default: _currentColorfulCottonCandy = 5301; break;
    }
    return _currentColorfulCottonCandy;
}
