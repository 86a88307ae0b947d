/*
 * Supplies a table for checking the master row types in one uniform way: each case names a JSON
 * array and gives the format of the row's text, the JSON keys and a reader function. Control
 * starts at allMastCases, which hands out the table; a caller can then split a case's keys with
 * keyList and pass JSON to its reader. The reader is an instance of the readAll template, which
 * builds the rows, turns them into text and drops them again. Only texts and a flag come back, so
 * callers can treat unlike row types alike.
 */
#include "MastCases.h"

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

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <type_traits>

namespace {

// Tells at compile time whether a row type has a makeCustom, so readAll can pick the factory
// without a mark in the table. This general form answers no. The second parameter is not given by
// hand: it defaults to void, and the form below wins when its own second argument also comes out
// as void.
template <class Row, class = void> struct HasMakeCustom : std::false_type
{
};
// Chosen when &Row::makeCustom is a valid expression, since std::void_t then yields void;
// otherwise the substitution drops out quietly and the general form stays. EventMast ends up here.
// Base classes are searched too, so a derived row can inherit the answer. If makeCustom were
// overloaded or private, its address could not be taken here: the answer would turn to no without
// a compile error, and readAll would go on to make.
template <class Row> struct HasMakeCustom<Row, std::void_t<decltype(&Row::makeCustom)>> : std::true_type
{
};

// Reads the rows of one type and reports their texts and whether each was a separate object. The
// signature is the same whatever Row is, which lets one member type of MastCase hold all the
// instances. Row needs a toString and a static make or makeCustom that takes the JSON and a
// callback; a type that lacks them stops the build. If the factory delivers nothing, texts stays
// empty.
template <class Row> MastReadResult readAll(const rapidjson::Value& source)
{
    // Keeps all rows alive until the function returns, so the address of a freed row cannot turn
    // up again in a later one and pass for a repeat.
    std::vector<std::unique_ptr<Row>> rows;
    // Takes ownership of each row, so the factory must hand over an object made with new and not
    // delete it. The constructor of unique_ptr from a raw pointer is explicit, so push_back(row)
    // would not compile here. The callback refers to the local rows, so it must not be kept and
    // called after this function has returned.
    const std::function<void(Row*)> keep = [&rows](Row* row) { rows.emplace_back(row); };
    // makeCustom wins when a type has both factories; EventMastTest.cpp reads EventMast by that
    // route and gets a missing extraId filled from the eventId. With if constexpr the branch not
    // taken is discarded for this Row, so a type without makeCustom still compiles. A plain if
    // would need both names to exist.
    if constexpr (HasMakeCustom<Row>::value)
        Row::makeCustom(source, keep);
    else
        Row::make(source, keep);
    MastReadResult result;
    // Compares identity, not content: two rows with equal fields still count as distinct. The
    // addresses are only looked at, never owned.
    std::set<const void*> seen;
    // Follows the order of delivery, so texts[i] belongs to the i-th row handed over. No row may
    // be null, as toString is called on it.
    for (const auto& row : rows) {
        result.texts.push_back(row->toString());
        // insert reports false in second when the address is already in the set. With addresses A,
        // B, A the flag goes true, true, false, provided it starts as true in MastReadResult. Once
        // false it stays false, and the && skips further inserts.
        result.distinctRows = result.distinctRows && seen.insert(row.get()).second;
    }
    return result;
}

} // namespace

// Splits the key list into name, type letter and mark. For example, "stageId:d,starScore1:d!"
// gives stageId, d, false and starScore1, d, true. The order of the text is kept and a repeated
// key would appear twice. Each call parses anew and returns a list of its own.
std::vector<MastCaseKey> MastCase::keyList() const
{
    std::vector<MastCaseKey> list;
    // Neighbouring string literals in the table are joined before they get here, so an item may be
    // broken across two lines, as originalProfile is in MastPomu. Each piece has to bring its own
    // commas: with one left out, two items run together and the second name is lost.
    std::stringstream stream(keys);
    std::string item;
    // An empty key list ends the loop at once, and one comma at the very end adds no item. Two
    // commas in a row would give an empty item, on which back() must not be called, so the list
    // may not contain any. Blanks are not trimmed and would become part of a name.
    while (std::getline(stream, item, ',')) {
        // Every item needs its colon. Without one, find returns npos, npos + 1 wraps round to 0,
        // and the first letter of the name would be taken for the type.
        const auto colon = item.find(':');
        // In "starScore4:d!" the colon is at index 10, so the name is the first ten characters,
        // the type is item[11], which is d, and the mark is true. The type is a single character;
        // a longer one would be cut to its first letter. In the table the mark stands on the four
        // star scores of MastDinnerStage, and DinnerStageMastTest.cpp expects starScore1 and
        // starScore4 to stay 0 even when the row carries them.
        list.push_back({item.substr(0, colon), item[colon + 1], item.back() == '!'});
    }
    return list;
}

// Whole names are compared, so MastPurchaseProductCommodity and MastPackPurchaseProductTerm give
// false although they begin alike. The two arrays that match are also the ones in the table with
// an osType key. A name changed in the table has to be changed here too, or its case quietly stops
// counting as filtered.
bool MastCase::filtered() const
{
    // As a std::string the name is compared by its characters; == between a char pointer and a
    // literal would compare addresses.
    const std::string name = array;
    return name == "MastPurchaseProduct" || name == "MastPackPurchaseProduct";
}

// Builds the table at the first call and returns the same vector from then on, so a reference kept
// by a caller stays valid until static objects are destroyed. Being local to the function, it is
// also ready on demand: code in another source file that asks for it during static initialization
// finds it filled, where a global might not have been constructed yet.
const std::vector<MastCase>& allMastCases()
{
    // Keys line up with the format from the left: d goes with %d, s with %s, f with %f and l with
    // %lld, which values like the start date 1700000000000 need because they do not fit in 32
    // bits. For MastEvent this gives texts such as
    // "ev01,Spring,1700000000000,1800000000000,ev01,0,0". A key is the name in the JSON, not that
    // of the field: MastDinnerDailyMission lists challengeStarMin where MastDailyMission lists
    // starMin, yet both fill the field starMin.
    static const std::vector<MastCase> cases = {
        {"MastStage", "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
         "stageId:d,stageNumber:d,mapId:d,boardId:d,pomuGroupId:d,pomuTypeCount:d,moveCount:d,turnMode:d,"
         "difficulty:d,starScore1:d,starScore2:d,starScore3:d,starScore4:d,itemScoreup:d,itemRainbow:d,"
         "itemDrumset:d,itemMovesup:d,itemHandbell:d,itemSnowtamb:d,itemXylophone:d,mapPouchFlg:d",
         &readAll<StageMast>},
        {"MastDinnerStage", "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
         "stageId:d,stageNumber:d,mapId:d,boardId:d,pomuGroupId:d,pomuTypeCount:d,moveCount:d,turnMode:d,"
         "difficulty:d,starScore1:d!,starScore2:d!,starScore3:d!,starScore4:d!,itemScoreup:d,itemRainbow:d,"
         "itemDrumset:d,itemMovesup:d,itemHandbell:d,itemSnowtamb:d,itemXylophone:d,mapPouchFlg:d",
         &readAll<DinnerStageMast>},
        {"MastStageSet", "%d,%d,%d,%d,%d,%d,%d,%d",
         "stageId:d,gimmickId:d,pomuIndex:d,bossId:d,value:d,initialLeftIndex:d,initialRightIndex:d,phase:d",
         &readAll<StageSetMast>},
        {"MastStageSetWall", "%d,%d,%d,%d,%d,%d,%d,%d",
         "stageId:d,gimmickId:d,initialLeftIndex1:d,initialRightIndex1:d,initialLeftIndex2:d,"
         "initialRightIndex2:d,phase:d,setType:d",
         &readAll<StageSetWallMast>},
        {"MastStageAddGimmick", "%d,%d,%d,%d,%d,%d,%d",
         "stageId:d,gimmickId:d,pomuIndex:d,value:d,addWeight:d,limitCount:d,phase:d",
         &readAll<StageAddGimmickMast>},
        {"MastStageMission", "%d,%d,%d,%d,%d,%d,%d",
         "stageId:d,stageMissionId:d,gimmickId:d,pomuId:d,bossId:d,count:d,phase:d",
         &readAll<StageMissionMast>},
        {"MastStageRuleChange", "%d,%d,%d,%d,%d,%d",
         "stageId:d,leftIndex:d,rightIndex:d,ruleChangeType:d,ruleChangeId:d,ruleChangeLevel:d",
         &readAll<StageRuleChangeMast>},
        {"MastStageAdjust", "%d,%d", "stageId:d,adjAddPomuKind:d", &readAll<StageAdjustMast>},
        {"MastBoss", "%d,%d,%d,%d,%s", "bossId:d,resourceId:d,hitPoint:d,moveFreq:d,bossName:s",
         &readAll<BossMast>},
        {"MastBossAddGimmick", "%d,%d,%d,%d,%d,%d", "bossId:d,seq:d,gimmickId:d,pomuIndex:d,value:d,rate:d",
         &readAll<BossAddGimmickMast>},
        {"MastSuperpomuBossFactor", "%d,%d,%s", "gimmickId:d,factor:d,remark:s",
         &readAll<SuperpomuBossFactorMast>},
        {"MastMap", "%d,%d,%d,%d", "mapId:d,mapType:d,maxGameFriendCount:d,mapUnlockVideoAllowFlag:d",
         &readAll<MapMast>},
        {"MastPomu", "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,%d,%d,%s,%s,%s,%s,%lld,%d,%d",
         "pomuId:d,pomuName:s,pomuGrade:d,dispOrder:d,baseScore:d,growthScore:d,maxLv:d,maxSkillLv:d,"
         "activeSkillId:d,activeSkillGrowthId:d,mapSkillId:d,mapSkillGrowthId:d,formationId:d,"
         "gardeningTreeId:d,backgroundName:s,originalPomuId:d,pomuGroupId:d,productionName:s,originalProfile:"
         "s,scoreupItemName:s,scoreupText:s,deliverDate:l,deliverFlag:d,eventStatus:d",
         &readAll<PomuMast>},
        {"MastPomuSkill", "%d,%s,%s,%d,%d", "skillId:d,name:s,note:s,type:d,commodityId:d",
         &readAll<PomuSkillMast>},
        {"MastPomuSkillGrowth", "%d,%d,%d,%f,%d,%f",
         "skillGrowthId:d,level:d,requiredLevel:d,effectVal:f,probability:d,effectVal2:f",
         &readAll<PomuSkillGrowthMast>},
        {"MastPomuLevelupCost", "%d,%d,%d", "pomuGrade:d,level:d,levelupCoin:d",
         &readAll<PomuLevelupCostMast>},
        {"MastTitle", "%d,%s,%d,%d", "titleId:d,titleName:s,type:d,target:d", &readAll<TitleMast>},
        {"MastGacha", "%d,%d,%d,%s,%lld,%lld,%d,%d,%d,%d,%d",
         "gachaId:d,gachaType:d,gachaRateId:d,name:s,beginDate:l,endDate:l,normalCommodityId:d,"
         "gachapoCommodityId:d,firstCommodityId:d,limit:d,availableTime:d",
         &readAll<GachaMast>},
        {"MastGachaLineup", "%d,%d,%lld,%d,%d,%s,%d",
         "gachaId:d,pomuId:d,outOfLineupDate:l,weight:d,badgeFlg:d,rate:s,order:d",
         &readAll<GachaLineupMast>},
        {"MastSpotlightGachaLineup", "%d,%d,%d,%d", "gachaId:d,number:d,pomuId:d,limitedFlg:d",
         &readAll<SpotlightGachaLineupMast>},
        {"MastStartGachaLineup", "%d,%d,%d", "gachaId:d,pomuId:d,order:d", &readAll<StartGachaLineupMast>},
        {"MastBoxGachaLineup", "%d,%d,%d", "gachaId:d,order:d,pomuId:d", &readAll<BoxGachaLineupMast>},
        {"MastBoxGachaBonusReward", "%d,%d,%d,%d", "gachaId:d,commodityId:d,paramId:d,amount:d",
         &readAll<BoxGachaBonusRewardMast>},
        {"MastCommodity", "%d,%d,%s,%d,%d,%d,%d,%d,%s",
         "commodityId:d,type:d,name:s,number:d,priceType:d,price:d,discountPrice:d,saleTarget:d,note:s",
         &readAll<CommodityMast>},
        {"MastCoinRate", "%d,%d,%d,%d", "coinRateId:d,ruby:d,coin:d,campaignType:d", &readAll<CoinRateMast>},
        {"MastPurchaseProduct", "%d,%s,%d,%d,%d,%d,%d,%d",
         "purchaseId:d,productId:s,osType:d,tier:d,displayYen:d,shopType:d,campaignType:d,originalYen:d,"
         "valid:d",
         &readAll<PurchaseProductMast>},
        {"MastPurchaseProductCommodity", "%d,%d,%d", "purchaseId:d,commodityId:d,amount:d",
         &readAll<PurchaseProductCommodityMast>},
        {"MastPackPurchaseProduct", "%s,%d,%s,%d", "packSaleId:s,purchaseId:d,eventId:s,osType:d",
         &readAll<PackPurchaseProductMast>},
        {"MastPackPurchaseProductCommodity", "%d,%d,%d,%d,%d",
         "purchaseId:d,order:d,commodityId:d,amount:d,paramId:d", &readAll<PackPurchaseProductCommodityMast>},
        {"MastPackPurchaseProductTerm", "%s,%lld,%lld,%d,%d,%d,%s",
         "packSaleId:s,startDate:l,endDate:l,limitCount:d,noticeStatus:d,failCount:d,packName:s",
         &readAll<PackPurchaseProductTermMast>},
        {"MastDailyMission", "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d",
         "dailyMissionId:d,missionText:s,missionType:d,countMin:d,countMax:d,countStep:d,rewardCommodityId:d,"
         "rewardAmount:d,weight:d,starMin:d,starMax:d",
         &readAll<DailyMissionMast>},
        {"MastDinnerDailyMission", "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d",
         "dailyMissionId:d,missionText:s,missionType:d,countMin:d,countMax:d,countStep:d,rewardCommodityId:d,"
         "rewardAmount:d,weight:d,challengeStarMin:d,challengeStarMax:d",
         &readAll<DinnerDailyMissionMast>},
        {"MastPowerDailyMission", "%d,%s,%d,%d,%d,%d,%lld,%lld",
         "missionId:d,missionText:s,dayOfWeek:d,missionType:d,targetId:d,targetCount:d,startDate:l,endDate:l",
         &readAll<PowerDailyMissionMast>},
        {"MastPowerDailyMissionReward", "%d,%d,%d,%d", "missionId:d,commodityId:d,paramId:d,amount:d",
         &readAll<PowerDailyMissionRewardMast>},
        {"MastAreaMission", "%d,%s,%d,%d,%d,%d,%d,%d,%d",
         "areaMissionId:d,missionText:s,missionType:d,areaMapId:d,targetId:d,targetScore:d,count:d,"
         "rewardCommodityId:d,rewardAmount:d",
         &readAll<AreaMissionMast>},
        {"MastDinnerAreaMission", "%d,%s,%d,%d,%d,%d,%d,%d,%d",
         "areaMissionId:d,missionText:s,missionType:d,areaMapId:d,targetId:d,targetScore:d,count:d,"
         "rewardCommodityId:d,rewardAmount:d",
         &readAll<DinnerAreaMissionMast>},
        {"MastBeginnerMission", "%d,%s,%s,%d,%d",
         "beginnerMissionId:d,missionText:s,tutorialImageName:s,missionType:d,count:d",
         &readAll<BeginnerMissionMast>},
        {"MastBeginnerMissionReward", "%d,%d,%d,%d", "beginnerMissionId:d,commodityId:d,paramId:d,amount:d",
         &readAll<BeginnerMissionRewardMast>},
        {"MastOtomoPomuMission", "%d,%d,%d,%s,%d,%d,%d,%d",
         "otomoPomuMissionId:d,targetMapIdMin:d,targetMapIdMax:d,missionText:s,missionType:d,targetCount:d,"
         "rewardCommodityId:d,rewardAmount:d",
         &readAll<OtomoPomuMissionMast>},
        {"MastLoginBonusReward", "%d,%d,%d,%d,%d", "loginBonusId:d,day:d,commodityId:d,paramId:d,amount:d",
         &readAll<LoginBonusRewardMast>},
        {"MastTutorial", "%d,%d,%d,%d,%d", "tutorialId:d,type:d,trigger:d,stage:d,nextId:d",
         &readAll<TutorialMast>},
        {"MastTutorialText", "%d,%d,%s,%d,%d,%d,%f,%f,%d,%d",
         "tutorialId:d,seq:d,text:s,animeType:d,pomugamiType:d,type:d,focusScaleX:f,focusScaleY:f,"
         "pomugamiPositionX:d,pomugamiPositionY:d",
         &readAll<TutorialTextMast>},
        {"MastTutorialStageSet", "%d,%d,%d,%d,%d,%d,%d,%d",
         "tutorialId:d,gimmickId:d,pomuIndex:d,bossId:d,value:d,leftIndex:d,rightIndex:d,type:d",
         &readAll<TutorialStageSetMast>},
        {"MastTutorialSendGardeningMaterial", "%d,%d,%d,%d",
         "materialId:d,materialType:d,materialColor:d,sendCount:d",
         &readAll<TutorialSendGardeningMaterialMast>},
        {"MastEventTutorial", "%s,%d,%d,%d,%d,%d",
         "eventId:s,eventTutorialId:d,type:d,trigger:d,stage:d,nextId:d", &readAll<EventTutorialMast>},
        {"MastEventTutorialText", "%s,%d,%d,%s,%d,%d,%d,%f,%f,%d,%d",
         "eventId:s,eventTutorialId:d,seq:d,text:s,animeType:d,pomugamiType:d,type:d,focusScaleX:f,"
         "focusScaleY:f,pomugamiPositionX:d,pomugamiPositionY:d",
         &readAll<EventTutorialTextMast>},
        {"MastEventTutorialStageSet", "%s,%d,%d,%d,%d,%d,%d,%d,%d",
         "eventId:s,eventTutorialId:d,gimmickId:d,pomuIndex:d,bossId:d,value:d,leftIndex:d,rightIndex:d,type:"
         "d",
         &readAll<EventTutorialStageSetMast>},
        {"MastPomugamiLetterText", "%d,%d,%s,%d", "pomugamiLetterId:d,type:d,text:s,weight:d",
         &readAll<PomugamiLetterTextMast>},
        {"MastEvent", "%s,%s,%lld,%lld,%s,%d,%d",
         "eventId:s,eventName:s,startDate:l,endDate:l,extraId:s,eventButtonFlag:d,dispOrder:d",
         &readAll<EventMast>},
        {"MastEventStage", "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
         "eventStageId:d,stageNumber:d,mapId:d,boardId:d,pomuGroupId:d,pomuTypeCount:d,moveCount:d,turnMode:"
         "d,difficulty:d,starScore1:d,starScore2:d,starScore3:d,starScore4:d,itemScoreup:d,itemRainbow:d,"
         "itemDrumset:d,itemMovesup:d,itemHandbell:d,itemSnowtamb:d,itemXylophone:d,openDelayDay:d,"
         "openDelayHour:d",
         &readAll<EventStageMast>},
        {"MastEventReward", "%s,%d,%d,%d,%s,%d,%d,%d,%d",
         "eventId:s,eventSubId:d,rewardBoxId:d,index:d,eventText:s,needPoint:d,commodityId:d,paramId:d,"
         "amount:d",
         &readAll<EventRewardMast>},
        {"MastEventAreaOpen", "%s,%d,%s,%d", "eventId:s,eventSubId:d,index:s,mapId:d",
         &readAll<EventAreaOpenMast>},
        {"MastEventAreaBoostPomu", "%s,%d,%d,%d,%d,%d",
         "eventId:s,pomuId:d,boostRate:d,dispOrder:d,nextBoostFlg:d,boostAgainFlg:d",
         &readAll<EventAreaBoostPomuMast>},
        {"MastEventAreaMission", "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s",
         "eventAreaMissionId:d,missionText:s,missionType:d,missionGroupId:d,notice:d,areaMapId:d,targetId:d,"
         "targetScore:d,count:d,rewardCommodityId:d,rewardParamId:d,rewardAmount:d,addInfo:s",
         &readAll<EventAreaMissionMast>},
        {"MastEventAllAreaMission", "%d,%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s",
         "eventAllAreaMissionId:d,eventAllAreaMissionGroup:d,missionText:s,missionType:d,missionGroupId:d,"
         "notice:d,targetId:d,targetScore:d,count:d,rewardCommodityId:d,rewardParamId:d,rewardAmount:d,"
         "addInfo:s",
         &readAll<EventAllAreaMissionMast>},
        {"MastEventAllAreaMissionGroupOpen", "%s,%d,%d", "eventId:s,eventSubId:d,eventAllAreaMissionGroup:d",
         &readAll<EventAllAreaMissionGroupOpenMast>},
        {"MastEventNpc", "%s,%d,%s,%s,%d", "eventId:s,npcId:d,npcName:s,targetEventId:s,eventType:d",
         &readAll<EventNpcMast>},
        {"MastEventCollabPomu", "%s,%d", "eventId:s,pomuId:d", &readAll<EventCollabPomuMast>},
        {"MastGogoPomuReward", "%d,%d,%d,%d", "gogoPomuType:d,commodityId:d,paramId:d,amount:d",
         &readAll<GogoPomuRewardMast>},
        {"MastEventInvite", "%s,%s,%lld,%d", "eventId:s,eventName:s,startDate:l,inviteCount:d",
         &readAll<EventInviteMast>},
        {"MastEventInviteReward", "%s,%d,%d,%d,%d,%d",
         "eventId:s,rewardType:d,inviteCount:d,commodityId:d,paramId:d,amount:d",
         &readAll<EventInviteRewardMast>},
        {"MastEventItemUseRankingReward", "%s,%d,%d,%d,%d,%d,%d,%d",
         "eventId:s,rankDispOrder:d,rewardDispOrder:d,commodityId:d,paramId:d,amount:d,dispRankFrom:d,"
         "dispRankTo:d",
         &readAll<EventItemUseRankingRewardMast>},
        {"MastEventDrumPartyRankingReward", "%s,%d,%d,%d,%d,%d,%d,%d",
         "eventId:s,rankDispOrder:d,rewardDispOrder:d,commodityId:d,paramId:d,amount:d,dispRankFrom:d,"
         "dispRankTo:d",
         &readAll<EventDrumPartyRankingRewardMast>},
        {"MastEventRealGiftCpPurchaseReward", "%s,%s,%d,%d",
         "eventId:s,packSaleId:s,commodityId:d,limitPurchaseCnt:d",
         &readAll<EventRealGiftCpPurchaseRewardMast>},
        {"MastEventSugorokuBoardMap", "%s,%d,%d,%d", "eventId:s,boardMapId:d,openDelayDay:d,openDelayHour:d",
         &readAll<EventSugorokuBoardMapMast>},
        {"MastEventSugorokuBoardBlock", "%d,%d,%d,%d,%d,%s,%d",
         "boardMapId:d,blockId:d,blockType:d,rewardCommodityId:d,paramId:d,text:s,amount:d",
         &readAll<EventSugorokuBoardBlockMast>},
        {"MastEventSugorokuStage", "%s,%d,%d,%d", "eventId:s,boardMapId:d,number:d,stageId:d",
         &readAll<EventSugorokuStageMast>},
        {"MastEventSugorokuBonusStage", "%d,%d,%d,%d,%d",
         "boardMapId:d,bonusStageId:d,weight:d,rewardCommodityId:d,amount:d",
         &readAll<EventSugorokuBonusStageMast>},
        {"MastEventSugorokuBoostPomu", "%s,%d,%d", "eventId:s,pomuId:d,boostRate:d",
         &readAll<EventSugorokuBoostPomuMast>},
        {"MastEventSugorokuItemExchangeCoin", "%s,%d,%d", "eventId:s,commodityId:d,amount:d",
         &readAll<EventSugorokuItemExchangeCoinMast>},
        {"MastEventFesDetail", "%s,%d,%s,%lld,%d,%s",
         "eventId:s,fesTermId:d,fesName:s,startDate:l,stageId:d,dispStageName:s",
         &readAll<EventFesDetailMast>},
        {"MastEventFesBoostPomu", "%s,%d,%d", "eventId:s,boostId:d,pomuId:d",
         &readAll<EventFesBoostPomuMast>},
        {"MastEventFesRankingReward", "%s,%d,%d,%d,%d,%d,%d,%d,%d,%d",
         "eventId:s,fesTermId:d,rewardType:d,rankDispOrder:d,rewardDispOrder:d,commodityId:d,paramId:d,"
         "amount:d,dispRankFrom:d,dispRankTo:d",
         &readAll<EventFesRankingRewardMast>},
        {"MastEventDojoLevel", "%d,%s,%d", "dojoLevel:d,dojoLevelName:s,clearCount:d",
         &readAll<EventDojoLevelMast>},
        {"MastEventDojoLevelReward", "%d,%d,%d,%d", "dojoLevel:d,commodityId:d,paramId:d,amount:d",
         &readAll<EventDojoLevelRewardMast>},
        {"MastEventCraftCondition", "%s,%d,%d,%d,%d",
         "eventId:s,deliverablesLv:d,craftItemId:d,gimmickId:d,amount:d", &readAll<EventCraftConditionMast>},
        {"MastEventCraftDeliverables", "%s,%d,%s,%d",
         "eventId:s,deliverablesLv:d,deliverablesName:s,craftCount:d", &readAll<EventCraftDeliverablesMast>},
        {"MastEventCraftExchange", "%s,%d,%d,%d,%d,%d,%d",
         "eventId:s,index:d,fromCraftItemId:d,toCraftItemId:d,fromAmount:d,toAmount:d,dispOrder:d",
         &readAll<EventCraftExchangeMast>},
        {"MastEventCraftRankingReward", "%s,%d,%d,%d,%d,%d,%d,%d,%d",
         "eventId:s,craftItemId:d,rankDispOrder:d,rewardDispOrder:d,commodityId:d,paramId:d,amount:d,"
         "dispRankFrom:d,dispRankTo:d",
         &readAll<EventCraftRankingRewardMast>},
        {"MastDinnerStageStarChallenge", "%d,%d,%s,%d,%d,%d,%d,%d,%d",
         "stageId:d,challengeId:d,challengeText:s,challengeType:d,targetId:d,targetScore:d,count:d,"
         "rewardCommodityId:d,rewardAmount:d",
         &readAll<DinnerStageStarChallengeMast>},
        {"MastGardeningMaterial", "%d,%d,%d,%s", "materialId:d,materialType:d,materialColor:d,materialName:s",
         &readAll<GardeningMaterialMast>},
        {"MastGardeningMaterialGroup", "%d,%d,%d,%d,%d,%d,%d,%d,%d",
         "materialGroupId:d,useMaterialId1:d,useAmount1:d,useMaterialId2:d,useAmount2:d,useMaterialId3:d,"
         "useAmount3:d,useMaterialId4:d,useAmount4:d",
         &readAll<GardeningMaterialGroupMast>},
        {"MastGardeningTree", "%d,%d,%d,%d,%d,%d,%d,%d",
         "gardeningTreeId:d,lineNo:d,stepNo:d,materialGroupId:d,commodityId:d,paramId:d,amount:d,"
         "gardenResourceId:d",
         &readAll<GardeningTreeMast>},
        {"MastResource", "%d,%d,%d,%s,%d,%d", "version:d,langId:d,osCode:d,filePath:s,fileSize:d,clientRev:d",
         &readAll<ResourceMast>},
    };
    // Goes out as a const reference, so the table is not copied and a caller cannot alter a case
    // that another one reads later.
    return cases;
}
