/*
 * Makes a synthetic master download as JSON and reads such a document back into rows. One static
 * table list drives both directions: each entry pairs an array name, its keys and a row count with
 * a reader instantiated for its row type. Generation walks that list and asks a seeded value maker
 * for one value per key, while reading walks it in the same order and calls each stored reader on
 * the "masterData" object. Keys come from the row types' own field tables, so a field added there
 * shows up in the generated document as well.
 */
#include "MasterDocument.h"

#include "Master/AreaMissionMast.h"
#include "Master/BeginnerMissionMast.h"
#include "Master/BeginnerMissionRewardMast.h"
#include "Master/BossAddGimmickMast.h"
#include "Master/BossMast.h"
#include "Master/BoxGachaBonusRewardMast.h"
#include "Master/BoxGachaLineupMast.h"
#include "Master/CoinRateMast.h"
#include "Master/CommodityMast.h"
#include "Master/DailyMissionMast.h"
#include "Master/DinnerAreaMissionMast.h"
#include "Master/DinnerDailyMissionMast.h"
#include "Master/DinnerStageMast.h"
#include "Master/DinnerStageStarChallengeMast.h"
#include "Master/EventAllAreaMissionGroupOpenMast.h"
#include "Master/EventAllAreaMissionMast.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/EventAreaMissionMast.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventCollabPomuMast.h"
#include "Master/EventCraftConditionMast.h"
#include "Master/EventCraftDeliverablesMast.h"
#include "Master/EventCraftExchangeMast.h"
#include "Master/EventCraftRankingRewardMast.h"
#include "Master/EventDojoLevelMast.h"
#include "Master/EventDojoLevelRewardMast.h"
#include "Master/EventDrumPartyRankingRewardMast.h"
#include "Master/EventFesBoostPomuMast.h"
#include "Master/EventFesDetailMast.h"
#include "Master/EventFesRankingRewardMast.h"
#include "Master/EventInviteMast.h"
#include "Master/EventInviteRewardMast.h"
#include "Master/EventItemUseRankingRewardMast.h"
#include "Master/EventMast.h"
#include "Master/EventNpcMast.h"
#include "Master/EventRealGiftCpPurchaseRewardMast.h"
#include "Master/EventRewardMast.h"
#include "Master/EventStageMast.h"
#include "Master/EventSugorokuBoardBlockMast.h"
#include "Master/EventSugorokuBoardMapMast.h"
#include "Master/EventSugorokuBonusStageMast.h"
#include "Master/EventSugorokuBoostPomuMast.h"
#include "Master/EventSugorokuItemExchangeCoinMast.h"
#include "Master/EventSugorokuStageMast.h"
#include "Master/EventTutorialMast.h"
#include "Master/EventTutorialStageSetMast.h"
#include "Master/EventTutorialTextMast.h"
#include "Master/GachaLineupMast.h"
#include "Master/GachaMast.h"
#include "Master/GardeningMaterialGroupMast.h"
#include "Master/GardeningMaterialMast.h"
#include "Master/GardeningTreeMast.h"
#include "Master/GogoPomuRewardMast.h"
#include "Master/LoginBonusRewardMast.h"
#include "Master/MapMast.h"
#include "Master/OtomoPomuMissionMast.h"
#include "Master/PackPurchaseProductCommodityMast.h"
#include "Master/PackPurchaseProductMast.h"
#include "Master/PackPurchaseProductTermMast.h"
#include "Master/PomuLevelupCostMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "Master/PomugamiLetterTextMast.h"
#include "Master/PowerDailyMissionMast.h"
#include "Master/PowerDailyMissionRewardMast.h"
#include "Master/PurchaseProductCommodityMast.h"
#include "Master/PurchaseProductMast.h"
#include "Master/ResourceMast.h"
#include "Master/SpotlightGachaLineupMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageAdjustMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"
#include "Master/StageRuleChangeMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"
#include "Master/StartGachaLineupMast.h"
#include "Master/SuperpomuBossFactorMast.h"
#include "Master/TitleMast.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialSendGardeningMaterialMast.h"
#include "Master/TutorialStageSetMast.h"
#include "Master/TutorialTextMast.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string_view>
#include <type_traits>

namespace {

// Fallback for row types without makeCustom; readRows then uses Row::make.
template <class Row, class = void> struct HasMakeCustom : std::false_type
{
};
// Chosen when &Row::makeCustom is a valid expression. An overloaded makeCustom would not qualify,
// because its address alone is ambiguous, and the type would quietly fall back to make.
template <class Row> struct HasMakeCustom<Row, std::void_t<decltype(&Row::makeCustom)>> : std::true_type
{
};

// Owns the rows of one table behind the untyped MasterRows interface, so that tables of different
// row types can sit in one vector.
template <class Row> class RowsOf final : public MasterRows
{
  public:
    std::vector<std::unique_ptr<Row>> rows;
    [[nodiscard]] std::size_t size() const override { return rows.size(); }
};

// Reads one table's rows out of the "masterData" object. Each row pointer passed to the callback
// becomes owned by the returned holder, so the row type's reader must hand over heap objects that
// nobody else deletes.
template <class Row> std::unique_ptr<MasterRows> readRows(const rapidjson::Value& masterData)
{
    auto kept = std::make_unique<RowsOf<Row>>();
    // The callback holds the address of the vector inside the heap-allocated holder. Returning
    // kept moves only the unique_ptr, so that address stays valid as long as the holder lives.
    const std::function<void(Row*)> keep = [rows = &kept->rows](Row* row) { rows->emplace_back(row); };
    // Only the chosen branch is instantiated, which lets row types without makeCustom compile.
    if constexpr (HasMakeCustom<Row>::value)
        Row::makeCustom(masterData, keep);
    else
        Row::make(masterData, keep);
    return kept;
}

// Describes one row type for both directions. Storing the address of readRows<Row> erases the
// type, so readAll can loop over plain Table values; rowCount is the number of rows at scale 1.
template <class Row> MasterDocument::Table tableOf(std::size_t rowCount)
{
    // The initializers follow the member order of Table, so reordering those members means
    // reordering these values too. The key list starts empty and is filled below.
    MasterDocument::Table table{Row::TABLE.arrayName, {}, rowCount, &readRows<Row>};
    // Keeps the order of Row::TABLE, which is also the order in which generate writes the members
    // of each row.
    for (const auto& field : Row::TABLE)
        table.keys.push_back({field.key, field.type});
    return table;
}

bool endsWith(std::string_view text, std::string_view end)
{
    // The size test has to come first: for a text shorter than the ending the unsigned subtraction
    // would wrap and substr would throw. An empty ending matches any text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Values in the ranges real rows hold: ids and indexes, 0/1 flags, Unix ms dates, names and
// talk texts in Japanese, text ids in ASCII.
class ValueMaker
{
  public:
    // Equal seeds give equal value sequences. One generator serves the whole document, so adding a
    // table or a key that draws from it shifts the values that come after.
    explicit ValueMaker(unsigned seed) : random(seed) {}

    // Writes one value for the key just written and picks it by field type first, then by field
    // name. Each case writes exactly one value, as the JSON writer needs after a key. The row
    // index feeds only the id-like fields; the rest comes from the random sequence or is constant.
    void write(rapidjson::Writer<rapidjson::StringBuffer>& writer, const MasterDocument::Key& key,
               std::size_t row)
    {
        const std::string_view name = key.name;
        switch (key.type) {
        case EMastFieldType::INT:
            // These two names get the same value in every row and take nothing from the random
            // sequence.
            if (name == "osType" || name == "valid")
                writer.Int(name == "osType" ? 2 : 1);
            else if (endsWith(name, "Flg") || endsWith(name, "Flag"))
                writer.Int(static_cast<int>(random() % 2));
            else if (endsWith(name, "Id") && name.size() > 2)
                writer.Int(static_cast<int>(row / 8 + 1 + random() % 4));
            else
                writer.Int(static_cast<int>(random() % 1000));
            return;
        case EMastFieldType::INT64:
            // Whole seconds expressed in milliseconds, from 1600000000000 up to 1899999999000. The
            // cast widens the draw before the multiplication, whose result can exceed 32 bits.
            writer.Int64(1600000000000LL + static_cast<long long>(random() % 300000000) * 1000);
            return;
        case EMastFieldType::FLOAT:
            // Steps of a quarter from 0 to 99.75. Quarters are exact in binary, so the printed
            // number parses back to the same value.
            writer.Double(static_cast<double>(random() % 400) / 4.0);
            return;
        case EMastFieldType::TEXT:
            // Sixteen consecutive rows share one id: row 40 gives 40 / 16 = 2 and so "ev1002".
            // Unlike the integer case, there is no length test here.
            if (endsWith(name, "Id") || name == "index" || name == "rate") {
                const std::string id = "ev" + std::to_string(1000 + row / 16);
                writer.String(id.c_str(), static_cast<rapidjson::SizeType>(id.size()));
                return;
            }
            static const char* const words[] = {"ポム", "ステージ", "の", "森",      "イベント",
                                                "報酬", "ガチャ",   "!",  "ごほうび"};
            std::string text;
            // Two to eleven words, drawn with repetition, so the texts vary in length and contain
            // multi-byte UTF-8.
            const std::size_t count = 2 + random() % 10;
            for (std::size_t i = 0; i < count; ++i)
                text += words[random() % (sizeof words / sizeof words[0])];
            // The length passed is in bytes, not characters, which is what the writer expects.
            writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
            return;
        }
    }

  private:
    std::mt19937 random;
};

} // namespace

// The list is built once, on first use, and the returned reference stays valid until the program
// ends. Its order fixes both the order of arrays in the document and the order of results from
// readAll.
const std::vector<MasterDocument::Table>& MasterDocument::tables()
{
    // Row counts are those at scale 1. StageSetMast alone holds more than half of all rows, so its
    // reader weighs heavily in any total. A new table needs its header included above and an entry
    // here; generate and readAll then pick it up.
    static const std::vector<Table> all = {
        tableOf<StageMast>(3000),
        tableOf<DinnerStageMast>(300),
        tableOf<StageSetMast>(160000),
        tableOf<StageSetWallMast>(15000),
        tableOf<StageAddGimmickMast>(12000),
        tableOf<StageMissionMast>(6000),
        tableOf<StageRuleChangeMast>(3000),
        tableOf<StageAdjustMast>(3000),
        tableOf<BossMast>(200),
        tableOf<BossAddGimmickMast>(1500),
        tableOf<SuperpomuBossFactorMast>(10),
        tableOf<MapMast>(300),
        tableOf<PomuMast>(1200),
        tableOf<PomuSkillMast>(300),
        tableOf<PomuSkillGrowthMast>(3000),
        tableOf<PomuLevelupCostMast>(500),
        tableOf<TitleMast>(300),
        tableOf<GachaMast>(400),
        tableOf<GachaLineupMast>(5000),
        tableOf<SpotlightGachaLineupMast>(600),
        tableOf<StartGachaLineupMast>(60),
        tableOf<BoxGachaLineupMast>(500),
        tableOf<BoxGachaBonusRewardMast>(200),
        tableOf<CommodityMast>(3000),
        tableOf<CoinRateMast>(20),
        tableOf<PurchaseProductMast>(150),
        tableOf<PurchaseProductCommodityMast>(300),
        tableOf<PackPurchaseProductMast>(400),
        tableOf<PackPurchaseProductCommodityMast>(2000),
        tableOf<PackPurchaseProductTermMast>(400),
        tableOf<DailyMissionMast>(100),
        tableOf<DinnerDailyMissionMast>(50),
        tableOf<PowerDailyMissionMast>(700),
        tableOf<PowerDailyMissionRewardMast>(1400),
        tableOf<AreaMissionMast>(3000),
        tableOf<DinnerAreaMissionMast>(300),
        tableOf<BeginnerMissionMast>(50),
        tableOf<BeginnerMissionRewardMast>(100),
        tableOf<OtomoPomuMissionMast>(100),
        tableOf<LoginBonusRewardMast>(1000),
        tableOf<TutorialMast>(200),
        tableOf<TutorialTextMast>(3000),
        tableOf<TutorialStageSetMast>(2000),
        tableOf<TutorialSendGardeningMaterialMast>(10),
        tableOf<EventTutorialMast>(300),
        tableOf<EventTutorialTextMast>(4000),
        tableOf<EventTutorialStageSetMast>(2000),
        tableOf<PomugamiLetterTextMast>(200),
        tableOf<EventMast>(400),
        tableOf<EventStageMast>(6000),
        tableOf<EventRewardMast>(8000),
        tableOf<EventAreaOpenMast>(800),
        tableOf<EventAreaBoostPomuMast>(2000),
        tableOf<EventAreaMissionMast>(4000),
        tableOf<EventAllAreaMissionMast>(2000),
        tableOf<EventAllAreaMissionGroupOpenMast>(300),
        tableOf<EventNpcMast>(300),
        tableOf<EventCollabPomuMast>(200),
        tableOf<GogoPomuRewardMast>(50),
        tableOf<EventInviteMast>(20),
        tableOf<EventInviteRewardMast>(200),
        tableOf<EventItemUseRankingRewardMast>(1000),
        tableOf<EventDrumPartyRankingRewardMast>(1000),
        tableOf<EventRealGiftCpPurchaseRewardMast>(50),
        tableOf<EventSugorokuBoardMapMast>(100),
        tableOf<EventSugorokuBoardBlockMast>(5000),
        tableOf<EventSugorokuStageMast>(1500),
        tableOf<EventSugorokuBonusStageMast>(500),
        tableOf<EventSugorokuBoostPomuMast>(300),
        tableOf<EventSugorokuItemExchangeCoinMast>(100),
        tableOf<EventFesDetailMast>(100),
        tableOf<EventFesBoostPomuMast>(300),
        tableOf<EventFesRankingRewardMast>(2000),
        tableOf<EventDojoLevelMast>(50),
        tableOf<EventDojoLevelRewardMast>(200),
        tableOf<EventCraftConditionMast>(1000),
        tableOf<EventCraftDeliverablesMast>(300),
        tableOf<EventCraftExchangeMast>(300),
        tableOf<EventCraftRankingRewardMast>(1000),
        tableOf<DinnerStageStarChallengeMast>(1000),
        tableOf<GardeningMaterialMast>(50),
        tableOf<GardeningMaterialGroupMast>(500),
        tableOf<GardeningTreeMast>(15000),
        tableOf<ResourceMast>(1500),
    };
    return all;
}

// Builds the whole document in memory and returns its text. The same scale, seed and table list
// give the same bytes, which keeps runs comparable.
std::string MasterDocument::generate(double scale, unsigned seed)
{
    ValueMaker values(seed);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    // The tables sit one level down, as {"masterData": {arrayName: [rows]}}; readAll takes that
    // inner object, not the root.
    writer.Key("masterData");
    writer.StartObject();
    for (const Table& table : tables()) {
        writer.Key(table.arrayName);
        writer.StartArray();
        // The product is truncated, then raised to at least one row so that no array is empty: at
        // scale 0.25 a count of 3000 becomes 750, and at scale 0.01 a count of 20 becomes 0.2,
        // then 0, then 1.
        const auto rows =
            std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(table.rowCount) * scale));
        for (std::size_t row = 0; row < rows; ++row) {
            writer.StartObject();
            for (const Key& key : table.keys) {
                writer.Key(key.name);
                // Must directly follow writer.Key, since the writer expects names and values in
                // turn.
                values.write(writer, key, row);
            }
            writer.EndObject();
        }
        writer.EndArray();
    }
    // Closes "masterData", and the next call closes the root; the text is complete JSON only after
    // both.
    writer.EndObject();
    writer.EndObject();
    // Copies the text out, because the buffer dies with this call. The explicit size avoids a scan
    // for the terminator.
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Returns one holder per table in the order of tables(), so result i belongs to tables()[i]. The
// caller owns the holders, and destroying them is what frees the rows.
std::vector<std::unique_ptr<MasterRows>> MasterDocument::readAll(const rapidjson::Value& masterData)
{
    std::vector<std::unique_ptr<MasterRows>> all;
    // Room for every table up front, so the vector never reallocates while the readers run.
    all.reserve(tables().size());
    for (const Table& table : tables())
        all.push_back(table.read(masterData));
    return all;
}
