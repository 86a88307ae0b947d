/*
 * Builds what the pack shop tests run on: a UI project and text files written to disk, master
 * data, sales and server replies. SetUp writes the files and registers default replies; a test
 * then calls loadPacks, and addCampaign for a goods pack, before it opens a shop. One PackCase
 * feeds both the master rows and the live sale, so the two agree on ids and limits. tapRow and
 * answerStore then carry a purchase forward, the latter in place of the billing layer. Sales and
 * language sit in singletons that outlive a test, so TearDown clears the one and resets the other.
 */
#include "PackShopFixture.h"

#include "App/GameManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/EventInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "UI/UiListBaseDialog.h"
#include "support/PartTouch.h"

#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace dialogtest {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

namespace {

// Empty parts in the middle are kept, but std::getline yields nothing after a final separator:
// "a::b" gives three parts, "a:" gives one and an empty text none.
std::vector<std::string> splitOn(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

// Writes all the shop's screens into one project. An "i:" entry places an instance and names its
// target as pack/animation, and the targets are packs of this same list, such as shop_list/main.
// Renaming a pack therefore means changing the entries that point to it.
void writeOtokuProject()
{
    PartPlacer place;
    // Every row: its price button at the right, the prize button at the left, the timer parts and the bases
    // of its content slots.
    std::vector<UiPart> row = {UiPart("button_change_money", "button", 470, 150),
                               UiPart("button_realgoods", "button", 110, 150),
                               UiPart("ui_otoku_datebase"),
                               UiPart("num_time_num_time_mission_1", "instance", 0, 0, 0, 0, "digits/main"),
                               UiPart("num_time_num_time_event_1", "instance", 0, 0, 0, 0, "days/main")};
    // Fifteen bases for each row, the same number that the dimming test walks through.
    for (int slot = 1; slot <= 15; ++slot)
        row.emplace_back("ui_otoku_giftbase_" + std::to_string(slot));
    std::vector<UiPack> packs = {
        UiPack("anm_dlg_otokushop",
               place.parts({"b:button_common_close2_1", "b:button_all_shop_attention_1", "b:button_all_shop_attention_2",
                            "b:button_shop_purchase", "i:dlg_otokushop_dlg_otokushop_1=shop_list/main"}),
               {UiAnime("dlg_otokushop")}),
        UiPack("shop_list",
               {UiPart("scroll_area", "null", 0, 0, 580, 1000), UiPart("anc_list_item", "null", -290, 500)},
               {UiAnime("main")}),
        UiPack("digits", {}, {UiAnime("main")}),
        UiPack("days", {UiPart("ui_systemfont_data"), UiPart("ui_dummy_systemfont")}, {UiAnime("main")}),
        UiPack("anm_dlg_otokushop_check", place.parts({"i:dlg_otokushop_check=check_layout/main"}),
               {UiAnime("dlg_otokshop_check")}),
        UiPack("check_layout",
               place.parts({"b:button_common_cancel_1", "b:button_purchase", "ui_otoku_daybase_none",
                            "ui_otoku_limitbase", "ui_systemfont_product_name", "i:num_time_num_time_event_1=days/main",
                            "i:num_time_num_time_mission_1=digits/main"}),
               {UiAnime("main")}),
        UiPack("set_otokushop_gift", {}, {UiAnime("set_otokushop_gift")}),
        UiPack("anm_dlg_otoku_mini",
               place.parts({"i:otoku_bought_medal=bought/main", "i:otoku_bought_normal=bought/main",
                            "i:otoku_bough_only_ruby=bought/main"}),
               {UiAnime("dlg_otoku_bought_medal"), UiAnime("dlg_otoku_bought_normal"),
                UiAnime("dlg_otoku_bought_only_ruby")}),
        UiPack("bought", place.parts({"b:button_common_ok_1"}), {UiAnime("main")}),
        UiPack("anm_dlg_otokunews_event",
               place.parts({"b:button_common_close2_1", "i:dlg_otokunews_event=news/main"}),
               {UiAnime("dlg_otokunews_event")}),
        UiPack("news",
               place.parts({"b:button_dummy_news_news_l_1", "b:button_common_check_1", "b:button_common_check_empty_1",
                            "n:ui_ev000_otokunews", "ui_systemfont_date"}),
               {UiAnime("main")}),
        UiPack("anm_dlg_otoku_note",
               place.parts({"b:button_common_close2_1", "i:dlg_otoku_note_dlg_otoku_note_1=note/main"}),
               {UiAnime("dlg_otoku_note")}),
        UiPack("note", place.parts({"b:button_common_ok_1"}), {UiAnime("main")}),
        UiPack("anm_dlg_otoku_address",
               place.parts({"b:button_common_close2_1", "i:dlg_otoku_address_dlg_otoku_ad_1=address/main"}),
               {UiAnime("dlg_otoku_address")}),
        UiPack("address", place.parts({"b:button_address_address", "ui_systemfont_date"}), {UiAnime("main")}),
        UiPack("anm_dlg_otokuinfo_goods", place.parts({"b:button_common_close2_1"}), {UiAnime("dlg_otokuinfo_goods")}),
    };
    // The rows of all pack types share the same parts and differ only in the names of pack and
    // animation. A new row type needs an entry here before a pack that uses it can be shown.
    const std::pair<const char*, std::vector<const char*>> rowPacks[] = {
        {"set_otoku_normal", {"otoku_s", "otoku_m", "otoku_l"}},
        {"set_otoku_limited", {"otoku_beginner", "otoku_coin", "otoku_stage", "otoku_score", "otoku_powder"}},
        {"set_otoku_realgoods", {"otoku_realgoods"}},
        {"set_otoku_event", {"otoku_event"}},
        {"set_otoku_sugoroku", {"otoku_sugoroku"}},
        {"set_otoku_gardening", {"gardening_a", "gardening_b", "gardening_c", "gardening_d"}}};
    for (const auto& [name, animations] : rowPacks) {
        std::vector<UiAnime> animes;
        for (const char* animation : animations)
            animes.emplace_back(animation);
        packs.emplace_back(name, row, animes);
    }
    pomutest::writeLenientUiProject("ui/ui_menu_otoku.ssbp", packs);
}

} // namespace

// The order counts: the base comes first, the project and text files are written next, and only
// then is the language chosen, because that reads the files. The replies are defaults that a test
// can replace by calling server.on again for the same path.
void PackShopTest::SetUp()
{
    DialogTestBase::SetUp();
    writeOtokuProject();
    // The texts the rows and the confirmation format.
    // Beside the projects, in the working directory.
    std::filesystem::create_directories("localized");
    // The three languages get the same English texts, so an expectation such as "99 days" holds
    // whatever language a case selects.
    for (const char* code : {"en", "jp", "zhtw"})
        std::ofstream(std::string("localized/Localized_") + code, std::ios::binary)
            << "LS_TEXT_FORMAT_REMAINING_DAY = \"%d days\";\n"
               "LS_TEXT_FORMAT_PACK_LIMIT_1 = \"only once\";\n"
               "LS_TEXT_FORMAT_PACK_LIMIT_N = \"%d left\";\n"
               "LS_TEXT_FORMAT_PACK_VALUE = \"worth %s yen\";\n";
    // Drops what the engine remembers about files, so that the ones just written are found and not
    // an earlier lookup.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    // Japanese is the starting language because a goods pack is listed in no other language that
    // the tests try.
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    events = std::make_unique<et::CustomEventCapture>(std::vector<std::string>{
        EventName::EVENT_PLAY_GET_RUBY, EventName::EVENT_PLAY_GET_COIN, EventName::EVENT_PLAY_GET_RUBY_AND_COIN,
        EventName::EVENT_OPEN_DIALOG_GIFT_BOX, EventName::EVENT_UPDATE_PACK_BADGE});
    server.on("/purchase/beginPurchaseTransaction", pomuserver::Reply(R"({"purchaseTransactionId":"T-1"})"));
    server.on("/purchase/verifyPurchaseReceipt", pomuserver::Reply("{}"));
}

void PackShopTest::TearDown()
{
    // The capture goes first, while the engine that it listens to is still up; the base class is
    // taken down last.
    events.reset();
    PurchaseProductInfo::getInstance()->clearPcakSaleDataList();
    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
    DialogTestBase::TearDown();
}

// Turns each pack into one product row, one pack row, one term row and a row for each content,
// loads them as a single master, and then adds the sales. A test may call it again: the sales of
// the earlier call are cleared.
void PackShopTest::loadPacks(const std::vector<PackCase>& packs)
{
    std::string products;
    std::string packRows;
    std::string contents;
    std::string terms;
    // Puts a comma before each row except the first, so an empty list stays empty and the arrays
    // remain valid JSON.
    const auto add = [](std::string& list, const std::string& row) { list += (list.empty() ? "" : ",") + row; };
    for (const PackCase& pack : packs) {
        const std::string id = std::to_string(pack.purchaseId);
        // The store's product id comes from the purchase id, so purchase id 5 is sold as "pack_5".
        // answerStore has to be given that same name.
        add(products, R"({"purchaseId":)" + id + R"(,"productId":"pack_)" + id +
                          R"(","osType":2,"tier":1,"displayYen":120,"shopType":101,"campaignType":0,)"
                          R"("originalYen":12000,"valid":1})");
        add(packRows, R"({"packSaleId":")" + pack.packSaleId + R"(","purchaseId":)" + id + R"(,"eventId":")" +
                          pack.eventId + R"(","osType":2})");
        // The limit is written here and again in the sale below, both from pack.limit, so master
        // and sale cannot disagree.
        add(terms, R"({"packSaleId":")" + pack.packSaleId + R"(","startDate":0,"endDate":0,"limitCount":)" +
                       std::to_string(pack.limit) + R"(,"noticeStatus":0,"failCount":0,"packName":"Pack )" + id +
                       R"("})");
        for (const std::string& content : pack.contents) {
            // "1101:3:4:11" becomes commodity 1101, amount 3, order 4 and param 11. The first
            // three parts are required, as they are read without a check; a missing param becomes
            // 0.
            const std::vector<std::string> f = splitOn(content, ':');
            add(contents, R"({"purchaseId":)" + id + R"(,"order":)" + f[2] + R"(,"commodityId":)" + f[0] +
                              R"(,"amount":)" + f[1] + R"(,"paramId":)" + (f.size() > 3 ? f[3] : "0") + "}");
        }
    }
    loadMaster(R"({"MastPurchaseProduct":[)" + products + R"(],"MastPackPurchaseProduct":[)" + packRows +
               R"(],"MastPackPurchaseProductCommodity":[)" + contents + R"(],"MastPackPurchaseProductTerm":[)" +
               terms + "]}");
    PurchaseProductInfo* info = PurchaseProductInfo::getInstance();
    info->clearPcakSaleDataList();
    // A pack with onSale false keeps its master rows but gets no sale, which is how a test
    // describes a product that exists and is not sold. Start and end are added to NOW here, so
    // -1000 means a sale that began a second ago.
    for (const PackCase& pack : packs)
        if (pack.onSale)
            info->addPackSaleData(pack.packSaleId, pack.purchaseId, NOW + pack.start, NOW + pack.end, pack.buy,
                                  pack.limit);
}

void PackShopTest::addCampaign(const std::string& eventId, int purchaseId, bool sells)
{
    // The campaign began a day before NOW and runs for 30 days more, so it is active at the
    // unmoved clock. The purchase id ties it to the pack, and the 1 or 0 beside it says whether it
    // sells.
    EventInfo::getInstance()->addEventData(eventId, 1, 23, NOW - DAY_MS, NOW + 30 * DAY_MS, 0, 0, 0, 0, false, {},
                                           {EventData::ExtInfo(purchaseId, sells ? 1 : 0)}, 0, 0);
}

void PackShopTest::clockAt(int64_t offsetMs)
{
    // The offset is set and not added up, so each call counts from NOW again and a test may also
    // move the clock back.
    GameManager::getInstance()->setServerTimeOffset(offsetMs);
}

void PackShopTest::tapRow(UiListBaseDialog* dialog, ssize_t row, const std::string& part)
{
    AnimationPlayer* player = dialog->getDataSourcePlayer(row);
    // A failed assertion returns from this helper only, and the test carries on. The row must be
    // within the list's view to have a player.
    ASSERT_NE(player, nullptr) << "row " << row;
    pomutest::tapPart(player, part);
}

int PackShopTest::requestCount(const std::string& path) const
{
    return static_cast<int>(server.requestCount(path));
}

void PackShopTest::answerStore(const std::string& productId, int result)
{
    // The purchase must have reached the server and its reply must have been handled before the
    // store answers, or the result would arrive with no transaction under way.
    ASSERT_TRUE(stepUntil([this] { return requestCount("/purchase/beginPurchaseTransaction") > 0; }));
    ASSERT_TRUE(stepUntilIdle());
    // Only a success has a receipt. It is stored before the result is reported, so that it is
    // there when the result is handled, and the counter gives each receipt its own order id:
    // GPA.1, GPA.2 and so on.
    if (result == 1)
        GameManager::saveReceipt(productId, R"({"orderId":"GPA.)" + std::to_string(++_receipts) + R"("})", "SIG");
    CommonPlatform::onPurchaseResult(result, "", "");
}

} // namespace dialogtest
