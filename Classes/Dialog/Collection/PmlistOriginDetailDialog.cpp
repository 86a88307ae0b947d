/*
 * Fills one page with a character's name, origin picture and profile text. The text is split to
 * the width of a dummy part and split again at smaller sizes until it fits, then each line becomes
 * a label on its own numbered part. The picture's texture is loaded during the build and released
 * by the destructor.
 */
#include "Dialog/Collection/PmlistOriginDetailDialog.h"

#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

#include <cstdio>

namespace {

const engine::Color3B TEXT_COLOR(124, 97, 74);

} // namespace

PmlistOriginDetailDialog* PmlistOriginDetailDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PmlistOriginDetailDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Also runs when the creator deletes a dialog whose build failed, so the unload must cope with a
// picture that was never loaded.
PmlistOriginDetailDialog::~PmlistOriginDetailDialog()
{
    ResourcesManager::getInstance()->unloadOrgImgTexture();
}

void PmlistOriginDetailDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool PmlistOriginDetailDialog::initWithPomuId(int pomuId)
{
    if (!init())
        return false;
    // A missing page part is no failure: the dialog opens with its close button and no content.
    if (!_mainPlayer || !_mainPlayer->spriteOfPart("dlg_pmlist_2_dlg_pmlist_2_1"))
        return true;
    AnimationPlayer* page = _mainPlayer->playerOfPart("dlg_pmlist_2_dlg_pmlist_2_1");
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (page->spriteOfPart("gacha_name_gacha_name_1"))
        CommonUtil::setPomuName(page->playerOfPart("gacha_name_gacha_name_1"), row,
                                "ui_dummy_systemfont_name1");
    // A non-zero originalPomuId makes the character borrow another one's picture; 0, or no master
    // row, means its own id is used.
    const int pictureId = row && row->originalPomuId != 0 ? row->originalPomuId : pomuId;
    if (engine::Texture2D* picture = ResourcesManager::getInstance()->getOrgImgTexture(pictureId))
        page->changeCellMapTexture("ui_org_img_dummy", picture);

    const std::string profile = row ? row->originalProfile : "";
    float size = FONT_SIZE;
    std::vector<std::string> lines =
        CommonUtil::SplitText(profile, size, page, "ui_dummy_systemfont_1", false);
    // Each smaller size needs a new split, because more text then fits on a line. From 23 the loop
    // can step down seven times and stops at 16, even if the text still has more than seven lines.
    while (static_cast<int>(lines.size()) > MAX_LINES && size > MIN_FONT_SIZE) {
        size -= 1.0f;
        lines = CommonUtil::SplitText(profile, size, page, "ui_dummy_systemfont_1", false);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        char part[32];
        // Parts count from 1, so lines[0] goes to systemfont_1. A line with no matching part is
        // skipped.
        std::snprintf(part, sizeof part, "systemfont_%zu", i + 1);
        if (!page->spriteOfPart(part))
            continue;
        if (engine::Label* label = CommonUtil::MakeLabel(lines[i], engine::Vec2(0, 0.5f), size, TEXT_COLOR))
            page->addChildNode(part, label, 0);
    }
    return true;
}
