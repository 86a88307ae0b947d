/*
 * Runs the picture and title choice on class-level state: init() seeds the choice, fills the
 * vectors, then loads and scrolls both lists. The two data sources hold no pointer to the dialog
 * and read the vectors and the choice through its static getters, so both must be set before a
 * list loads. A tap arrives in tableCellTouched(), which changes the choice, the preview and the
 * cells, but no player data. Only closed() leads to the player data, where what differs is written
 * and sent. Subclasses supply the starting picture and the layout.
 */
#include "Dialog/Profile/ProfileIconDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/CraftInfo.h"
#include "Data/CraftTeamPlayerData.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/FriendListTab.h"
#include "Http/HttpInfo.h"
#include "UI/ListLayer.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/_ListDataSource.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

using commonutil::partName;

// A cell's index is its index in these vectors, so their order is the order on screen. Being
// static, they are replaced, along with the choice, when another dialog of this family is
// initialised.
std::vector<ProfileIconDialog::Picture> ProfileIconDialog::s_pictures;
std::vector<int> ProfileIconDialog::s_titleIds;
ProfileIconDialog::Picture ProfileIconDialog::s_chosenPicture;
int ProfileIconDialog::s_chosenTitleId = 0;

namespace {

// The preview sprite is added under this name so that the next setPicture() can find and remove
// it.
constexpr const char* PICTURE_NODE = "picture";

/// The picture cells: the sprite of each (id, kind), the chosen one's button disabled.
class PictureDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(ProfileIconDialog::getPictures().size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override
    {
        return engine::Size(ProfileIconDialog::CELL_WIDTH, ProfileIconDialog::CELL_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getAnmName() override { return "set_prof_icon/prof_icon_select"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(ProfileIconDialog::SELECT_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const auto& pictures = ProfileIconDialog::getPictures();
        if (idx < 0 || idx >= static_cast<ssize_t>(pictures.size()))
            return;
        const ProfileIconDialog::Picture& picture = pictures[static_cast<size_t>(idx)];
        if (engine::Sprite* sprite = PictureIconSprite::createProfilePictureSprite(picture.id, picture.kind))
            player->addChildNode("usericon", sprite, 0);
        player->setPartVisible("ui_usericon_dummy", false);
        // Id and kind are both compared: default picture 3 is {3, 0} and earned picture 3 is {3,
        // 1}, so choosing one leaves the other's button enabled.
        player->enabledButton(ProfileIconDialog::SELECT_BUTTON, !(picture == ProfileIconDialog::getChosenPicture()));
    }
};

/// The title cells: no title first, then each medal, the chosen one's button disabled.
class TitleDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(ProfileIconDialog::getTitleIds().size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override
    {
        return engine::Size(ProfileIconDialog::CELL_WIDTH, ProfileIconDialog::CELL_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getAnmName(ssize_t idx) override
    {
        // The first cell holds 0 and gets the medal_off animation; a cell holding title 12 gets
        // medal_select.
        return titleAt(idx) > 0 ? "set_medal/medal_select" : "set_medal/medal_off";
    }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(ProfileIconDialog::SELECT_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const int titleId = titleAt(idx);
        if (titleId <= 0)
            return;
        // The id is padded to four digits, so title 12 looks up "ui_medal_0012.png". Without such
        // a frame in the cache the cell simply gets no medal sprite.
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(partName("ui_medal_%04d.png", titleId)))
            player->addChildNode("medal", engine::Sprite::createWithSpriteFrame(frame), 0);
        player->setPartVisible("ui_medal_dummy", false);
        player->enabledButton(ProfileIconDialog::SELECT_BUTTON, titleId != ProfileIconDialog::getChosenTitleId());
    }

  private:
    // An index outside the vector gives 0, the same as no title, so the callers need no range
    // check of their own.
    static int titleAt(ssize_t idx)
    {
        const auto& titles = ProfileIconDialog::getTitleIds();
        return idx >= 0 && idx < static_cast<ssize_t>(titles.size()) ? titles[static_cast<size_t>(idx)] : 0;
    }
};

} // namespace

bool ProfileIconDialog::init()
{
    if (!UiListBaseDialog::init())
        return false;
    // Set before the lists load, because playerSetting() compares each cell with the choice to
    // decide whether its button is enabled.
    s_chosenPicture = {getPictureId(), getPictureIdFlg()};
    setPicture(s_chosenPicture.id, s_chosenPicture.kind);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    s_chosenTitleId = me ? me->getTitleId() : 0;
    rebuildLists();
    AnimationPlayer* layout = getLayout();
    if (ListLayer* pictures = getPictureList()) {
        // The base init may already have made this list from what an earlier dialog left in the
        // vectors, so it is loaded again after rebuildLists(). The offset is set last because it
        // depends on the loaded cells.
        pictures->reloadData();
        setOffsetMyPictureIdRight();
        makeScrollButtons(layout, "button_xscroll_xscroll_l_1", "button_xscroll_xscroll_r_1", pictures);
    }
    setTitleId(s_chosenTitleId);
    // The base class keeps a single list, _list, which holds the pictures, so the title list is
    // made here. Without a layout it stays null and init still succeeds.
    _titleList = layout ? createListLayer(this, new TitleDataSource(), engine::ui::ScrollView::Direction::HORIZONTAL,
                                          "anc_list_item_2", "scroll_area_2", layout, 0)
                        : nullptr;
    if (_titleList) {
        _titleList->reloadData();
        setOffsetMyTitleIdRight();
        makeScrollButtons(layout, "button_xscroll_xscroll_l_2", "button_xscroll_xscroll_r_2", _titleList);
    }
    return true;
}

void ProfileIconDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // closed() saves whatever result the dialog closes with; this button's code does not decide
    // whether the choice is kept.
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
}

engine::ui::TableView* ProfileIconDialog::makeListLayer()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return nullptr;
    return createListLayer(this, new PictureDataSource(), engine::ui::ScrollView::Direction::HORIZONTAL,
                           getPictureListAnchorPart(), getPictureListSizePart(), layout, 0);
}

ListLayer* ProfileIconDialog::getPictureList() const
{
    // Null when there is no list or it is not a ListLayer, so callers check the result before
    // using it.
    return dynamic_cast<ListLayer*>(_list);
}

void ProfileIconDialog::rebuildLists()
{
    // The vector outlives the dialog; without the clear, every opening would append the ten
    // default pictures again.
    s_pictures.clear();
    for (int id = 1; id <= DEFAULT_PICTURE_COUNT; ++id)
        s_pictures.push_back({id, 0});
    // The 0 entry means no title and puts the first earned title at index 1. It is assigned before
    // the player check, so without player data the lists still hold ten pictures and one title
    // entry.
    s_titleIds = {0};
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    for (int id : me->getProfilePictureIdList())
        s_pictures.push_back({id, EARNED_PICTURE_KIND});
    for (int id : me->getTitleIdList())
        s_titleIds.push_back(id);
}

void ProfileIconDialog::setPicture(int pictureId, int kind)
{
    AnimationPlayer* layout = getLayout();
    AnimationPlayer* icon =
        layout && layout->spriteOfPart("set_usericon_usericon_1") ? layout->playerOfPart("set_usericon_usericon_1") : nullptr;
    if (!icon)
        return;
    // The old sprite goes first, otherwise each tap would stack another picture on the icon. When
    // no new sprite can be made, the icon is left without one.
    icon->removeChildNodeByName("user_icon", PICTURE_NODE);
    if (engine::Sprite* sprite = PictureIconSprite::createProfilePictureSprite(pictureId, kind))
        icon->addChildNodeByName("user_icon", sprite, 0, PICTURE_NODE);
}

void ProfileIconDialog::setTitleId(int titleId)
{
    AnimationPlayer* layout = getLayout();
    CommonUtil::setTitleMedal(layout, titleId);
    CommonUtil::setTitleNameLarge(layout, titleId, "");
}

void ProfileIconDialog::setOffsetRight(ListLayer* list, ssize_t index)
{
    if (!list)
        return;
    // Finds the offset that puts the cell's right edge on the view's right edge. With a view 480
    // wide and a cell starting at 600, x is 480 - (600 + 120) = -240. A cell starting at 240 gives
    // 120, which the min below turns into 0, so the list never starts with a gap on the left.
    const float x = list->getViewSize().width - (list->getOffsetFromIndex(index).x + CELL_WIDTH);
    list->setContentOffset(engine::Vec2(std::min(x, 0.0f), 0), false);
}

void ProfileIconDialog::setOffsetMyPictureIdRight()
{
    const auto found = std::find(s_pictures.begin(), s_pictures.end(), s_chosenPicture);
    // A starting picture missing from the list, such as id 0, falls back to the first cell.
    setOffsetRight(getPictureList(), found == s_pictures.end() ? 0 : found - s_pictures.begin());
}

void ProfileIconDialog::setOffsetMyTitleIdRight()
{
    const auto found = std::find(s_titleIds.begin(), s_titleIds.end(), s_chosenTitleId);
    if (found != s_titleIds.end())
        setOffsetRight(_titleList, found - s_titleIds.begin());
}

void ProfileIconDialog::makeScrollButtons(AnimationPlayer* layout, const char* left, const char* right,
                                          ListLayer* list)
{
    if (!layout)
        return;
    // Offsets run from 0 at the start down to negative values, so the left button adds a cell
    // width and the right one subtracts it. The lambdas keep the plain list pointer, so the list
    // must live as long as the buttons can be pressed.
    makeButton(layout, left, [list](AnimationPartSprite*) { scrollBy(list, CELL_WIDTH); });
    makeButton(layout, right, [list](AnimationPartSprite*) { scrollBy(list, -CELL_WIDTH); });
}

void ProfileIconDialog::scrollBy(ListLayer* list, float dx)
{
    // Ends a move still in progress, so that the offset read below is not changed by it and the
    // new move starts from there.
    list->stopAnimatedContentOffset();
    // The furthest offset to the right. A view of 480 over content of 1200 gives -720, so a right
    // press at -660 aims for -780 and stops at -720. Content narrower than the view gives 0, and
    // the list stays put.
    const float lowest = std::min(list->getViewSize().width - list->getContentSize().width, 0.0f);
    const float x = std::max(std::min(list->getContentOffset().x + dx, 0.0f), lowest);
    list->setContentOffsetInDuration(engine::Vec2(x, 0), CommonUtil::FrameToSec(SCROLL_FRAMES));
}

void ProfileIconDialog::tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell)
{
    if (FriendListTab::takeTouchedButton(cell) != SELECT_BUTTON || !cell)
        return;
    const ssize_t idx = cell->getIdx();
    // The table decides which vector the index belongs to: index 3 is picture {4, 0} in one list
    // and the third earned title in the other.
    if (table == _list && idx >= 0 && idx < static_cast<ssize_t>(s_pictures.size())) {
        s_chosenPicture = s_pictures[static_cast<size_t>(idx)];
        setPicture(s_chosenPicture.id, s_chosenPicture.kind);
        // The cells need refreshing because their buttons depend on the choice: the previous one
        // must become selectable again and the new one disabled.
        if (ListLayer* pictures = getPictureList())
            pictures->updateData();
        return;
    }
    if (table == _titleList && idx >= 0 && idx < static_cast<ssize_t>(s_titleIds.size())) {
        s_chosenTitleId = s_titleIds[static_cast<size_t>(idx)];
        setTitleId(s_chosenTitleId);
        _titleList->updateData();
    }
}

engine::Node* ProfileIconDialog::getTutorialFocusPart(int /*kind*/, EFocusAnime& /*focusAnime*/)
{
    if (!_titleList)
        return nullptr;
    // Title 1 is searched for by value, since its position depends on the order of the player's
    // title list.
    const auto found = std::find(s_titleIds.begin(), s_titleIds.end(), 1);
    if (found == s_titleIds.end())
        return nullptr;
    AnimationPlayer* cell = getDataSourcePlayer(_titleList->cellAtIndex(found - s_titleIds.begin()));
    return cell ? cell->spriteOfPart("medal") : nullptr;
}

void ProfileIconDialog::closed()
{
    UiListBaseDialog::closed();
    // Saving reads only the static choice and the shared managers, none of the dialog's own
    // members, so it can follow the base class's closing work.
    savePictureAndTitle();
}

void ProfileIconDialog::savePictureAndTitle()
{
    GameManager* manager = GameManager::getInstance();
    PlayerData* me = manager->getMyPlayerData();
    if (!me)
        return;
    const std::string& myId = manager->getMyPlayerId();
    // My entries in the friend list, the festival and my crafting team show the choice at once.
    std::vector<SimplePlayerData*> records = {FriendInfo::getInstance()->getMyFriendData(),
                                              EventInfo::getInstance()->getFestPlayer(myId),
                                              CraftInfo::getInstance()->getCraftTeamPlayer(myId)};
    const Picture picture = s_chosenPicture;
    // The comparison is with the player data, not with the picture the dialog started from. If the
    // data holds {1, 0} and the dialog started at {7, 0}, closing without a tap still saves
    // picture 7.
    if (picture.id != me->getPictureId() || picture.kind != me->getPictureIdFlg()) {
        me->setPictureId(picture.id);
        me->setPictureIdFlg(picture.kind);
        for (SimplePlayerData* record : records) {
            if (!record)
                continue;
            record->setPictureId(picture.id);
            record->setPictureIdFlg(picture.kind);
        }
        // The local records are already changed when the request goes out, and the callback only
        // announces the update. It captures nothing, so it does not depend on this dialog still
        // existing.
        HttpInfo::getInstance()->reqSetPictureId(
            [](HttpData*) { EventManager::dispatch(EventName::EVENT_UPDATE_PICTURE); }, picture.id, picture.kind);
    }
    const int titleId = s_chosenTitleId;
    // Checked apart from the picture, so closing sends no request, one or both.
    if (titleId != me->getTitleId()) {
        me->setTitleId(titleId);
        for (SimplePlayerData* record : records) {
            if (record)
                record->setTitleId(titleId);
        }
        HttpInfo::getInstance()->reqSetTitleId(
            [](HttpData*) { EventManager::dispatch(EventName::EVENT_UPDATE_TITLE_ID); }, titleId);
    }
}
