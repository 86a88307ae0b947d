/*
 * Lists the gimmicks that have a help page and opens the page of the row touched. onEnter fills
 * the static id list and loads a button picture for each id, then builds the list or refreshes it;
 * the data source reads both statics when it sets up a row, so they must be filled first. The
 * pictures are kept across repeated entries and released by the destructor.
 */
#include "Dialog/Tutorial/GimmickTutorialIndexDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/GimmickInfo.h"
#include "Dialog/Tutorial/GimmickTutorialPopupDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include "engine/TextureCache.h"

#include <cstdio>

std::vector<int> GimmickTutorialIndexDialog::s_gimmickIds;
std::map<int, engine::RefPtr<engine::Texture2D>> GimmickTutorialIndexDialog::s_textures;

namespace {

constexpr int NO_GIMMICK = -1;
constexpr const char* ROW_BUTTON = "button_tuto_gi_tuto_gi_1";

/// The index rows: one picture button a gimmick of the shared id list.
class _GimmickListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(GimmickTutorialIndexDialog::getGimmickIdList().size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 98); }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getAnmName() override { return "set_tuto_gi_index/set_tuto_gi_index"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.emplace_back(ROW_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const std::vector<int>& ids = GimmickTutorialIndexDialog::getGimmickIdList();
        if (idx < 0 || static_cast<size_t>(idx) >= ids.size())
            return;
        player->setCascadeOpacityEnabled(true);
        const int id = ids[static_cast<size_t>(idx)];
        // A row with no gimmick keeps the placeholder picture, and tableCellTouched ignores it.
        if (id == NO_GIMMICK)
            return;
        AnimationPlayer* button = player->spriteOfPart(ROW_BUTTON) ? player->playerOfPart(ROW_BUTTON) : nullptr;
        if (engine::Texture2D* texture = GimmickTutorialIndexDialog::getButtonTexture(id); button && texture)
            button->changeCellMapTexture("ui_dummy_tuto_gi_button", texture);
    }
};

} // namespace

GimmickTutorialIndexDialog* GimmickTutorialIndexDialog::create()
{
    auto* dialog = new GimmickTutorialIndexDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GimmickTutorialIndexDialog::~GimmickTutorialIndexDialog()
{
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The map is static and would outlive the dialog, so the textures are taken out of the cache
    // here and the references dropped after that.
    for (const auto& [id, texture] : s_textures)
        if (texture)
            cache->removeTexture(texture.get());
    s_textures.clear();
}

engine::Texture2D* GimmickTutorialIndexDialog::getButtonTexture(int gimmickId)
{
    // Looked up with find, because operator[] would add a null entry that onEnter would then take
    // for a picture already loaded.
    const auto found = s_textures.find(gimmickId);
    return found == s_textures.end() ? nullptr : found->second.get();
}

std::string GimmickTutorialIndexDialog::buttonTexturePath(int gimmickId, const std::string& eventId, bool dinner)
{
    char path[128];
    // The event id wins over the dinner map. Gimmick 7 with no event on the dinner map gives
    // "ui/texture/ui_tuto_gi_00007_button_di.png"; on a plain map the "_di" is absent.
    if (!eventId.empty())
        std::snprintf(path, sizeof path, "ui/texture/ui_tuto_gi_%05d_button_%s.png", gimmickId, eventId.c_str());
    else if (dinner)
        std::snprintf(path, sizeof path, "ui/texture/ui_tuto_gi_%05d_button_di.png", gimmickId);
    else
        std::snprintf(path, sizeof path, "ui/texture/ui_tuto_gi_%05d_button.png", gimmickId);
    return path;
}

void GimmickTutorialIndexDialog::onEnter()
{
    GimmickTutorialBaseDialog::onEnter();
    s_gimmickIds.clear();
    // A set, so the rows come out in ascending id order without duplicates.
    const std::set<int> ids = GimmickInfo::getInstance()->getGimmickTutorialList();
    const GameData* play = GameManager::getInstance()->getGameData();
    const std::string suffix = play && play->isEventMap() ? play->getLastEventId() : "";
    const bool dinner = play && play->isDinnerMap();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const int id : ids) {
        s_gimmickIds.push_back(id);
        // onEnter can run more than once for one dialog; pictures from an earlier entry are kept.
        if (s_textures.count(id))
            continue;
        engine::Texture2D* texture = nullptr;
        if (!suffix.empty() || dinner)
            texture = cache->addImage(buttonTexturePath(id, suffix, dinner));
        // Falls back to the plain picture when the event or dinner one is not found. On an event
        // map the dinner picture is not tried in between.
        if (!texture)
            texture = cache->addImage(buttonTexturePath(id, "", false));
        // A null is stored as well, so an id without a picture is not tried again on the next
        // entry and its row keeps the placeholder.
        s_textures[id] = texture;
    }
    // The ids and pictures are complete by now, as the list's data source needs. If an earlier
    // entry could not build the list, it is tried again here.
    if (!_listLayer)
        initIndexView();
    else
        _listLayer->updateData();
}

void GimmickTutorialIndexDialog::initIndexView()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    _listLayer = createListLayer(this, new _GimmickListDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                                 layout);
    if (!_listLayer)
        return;
    _listLayer->setBounceable(false);
    _listLayer->setCascadeOpacityEnabled(true);
    // Created last because it is tied to the list; until then scrollViewDidScroll finds no bar and
    // does nothing.
    _scrollBar = ScrollBarView::createWithView(_listLayer, ScrollBarView::BAR_VERTICAL_TRACK);
}

void GimmickTutorialIndexDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    // The cell index counts into the static id list, so it is checked against the list's present
    // size.
    if (!cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= s_gimmickIds.size())
        return;
    const int id = s_gimmickIds[static_cast<size_t>(cell->getIdx())];
    if (id == NO_GIMMICK)
        return;
    openDialogToFront(GimmickTutorialPopupDialog::createWithGimmickId(id), nullptr);
}
