/*
 * Switches pages by walking the whole tab map on each change: the chosen button is disabled and
 * its page part shown, the others the reverse.
 */
#include "UI/BaseTabDialog.h"

#include "UI/Player/AnimationPlayer.h"

bool BaseTabDialog::init()
{
    return BaseWnd::init();
}

void BaseTabDialog::makeTab(const std::string& tabButtonPart, const std::string& pagePart, TabSubLayer* page)
{
    if (!page)
        return;
    _tabs[tabButtonPart] = page;
    page->setPagePart(pagePart);
    if (AnimationPlayer* player = tabPlayer())
        player->makeButton(
            tabButtonPart, [this, tabButtonPart](AnimationPartSprite*) { changeTab(tabButtonPart); }, true,
            false);
    addChild(page);
}

void BaseTabDialog::changeTab(const std::string& tabButtonPart)
{
    AnimationPlayer* player = tabPlayer();
    // An unknown name hides each page and leaves all the buttons enabled, as nothing matches.
    for (const auto& [button, page] : _tabs) {
        const bool chosen = button == tabButtonPart;
        if (player) {
            player->enabledButton(button, !chosen);
            player->setPartVisible(page->getPagePart(), chosen);
        }
        if (chosen)
            page->changeTab();
    }
}
