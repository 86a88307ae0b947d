/*
 * Shows the challenge's rules as one picture in a vertical scroll view. Entering the scene runs
 * initEventView, which loads the sprite sheet, wraps the picture in a container and hangs the view
 * in the layout; the destructor takes the sheet's frames out of the cache again. Motion and layout
 * names both depend on whether the player has entered.
 */
#include "Dialog/Event/GogoPomuTutoDialog.h"

#include "Core/CommonUtil.h"
#include "Data/GogoPomuInfo.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr const char* SHEET = "ui/texture/ui_tuto_gogo_pomupomu.plist";
constexpr const char* PICTURE_FRAME = "ui_gogo_tuto_index.png";

bool isEntered()
{
    return GogoPomuInfo::getInstance()->isEntry();
}

} // namespace

GogoPomuTutoDialog* GogoPomuTutoDialog::create()
{
    auto* dialog = new GogoPomuTutoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GogoPomuTutoDialog::~GogoPomuTutoDialog()
{
    // The frame cache is shared by the whole program, so the frames would stay there after the
    // dialog.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(SHEET);
}

std::string GogoPomuTutoDialog::getMotionName()
{
    return isEntered() ? "tuto" : "tuto_before";
}

std::string GogoPomuTutoDialog::getLayoutName()
{
    return isEntered() ? "gogo_pomupomu_tuto" : "gogo_pomupomu_tuto_before";
}

void GogoPomuTutoDialog::onEnter()
{
    // The rules are no banner page: the banner base's own page building is skipped.
    NoTutorialBaseDialog::onEnter();
    initEventView();
}

void GogoPomuTutoDialog::initEventView()
{
    AnimationPlayer* layout = getLayoutPlayer();
    // Entering the scene again keeps the one picture already built.
    if (!layout || _pictureView)
        return;
    CommonUtil::setEndDateToDialog(layout, GogoPomuInfo::getInstance()->getGogoPomuEndDate(), nullptr, 28);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(SHEET);
    // Looked up first, so a missing frame leaves the picture null and the view gets an empty
    // container of 600 by 700.
    engine::Sprite* picture =
        frames->getSpriteFrameByName(PICTURE_FRAME) ? engine::Sprite::createWithSpriteFrameName(PICTURE_FRAME) : nullptr;
    if (layout->indexOfPart("ui_dummy_area") < 0)
        return;
    engine::Size view = getListWndSize(layout, "ui_dummy_area");
    const engine::Size size = picture ? picture->getContentSize() : engine::Size(600, 700);
    // The view is no wider than its content: a picture 500 wide in an area of 560 gives a view of
    // 500.
    if (size.width < view.width)
        view.width = size.width;
    // The container has the full picture size. With 700 of content in a view of 500, 200 can be
    // scrolled, and the offset of -200 set at the end shows the top.
    engine::Node* container = engine::Node::create();
    container->setContentSize(size);
    if (picture) {
        // The y axis points up, so the top left anchor goes to the container's full height.
        picture->setAnchorPoint(engine::Vec2(0, 1));
        picture->setPosition(engine::Vec2(0, size.height));
        container->addChild(picture);
    }
    _pictureView = engine::ui::ScrollView::create(view, container);
    _pictureView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _pictureView->setBounceable(false);
    _pictureView->setSwallowTouches(false);
    _pictureView->setDelegate(this);
    // The view's position is its bottom left corner; lowering it by its own height puts its top
    // edge at the part's origin.
    _pictureView->setPosition(engine::Vec2(0, -view.height));
    layout->addChildNode("scroll_area", _pictureView, 0);
    // The picture's top first.
    _pictureView->setContentOffset(engine::Vec2(0, -(size.height - view.height)), false);
}

void GogoPomuTutoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
