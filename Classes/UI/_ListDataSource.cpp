/*
 * Builds a list row by taking a recycled or new cell and giving it a fresh player whose buttons
 * report their part name to that cell.
 */
#include "UI/_ListDataSource.h"

#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"

engine::ui::TableViewCell* _ListDataSource::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<ListViewCell*>(table->dequeueCell());
    if (cell) {
        // A recycled cell still holds the last row's touched button and player; both must go
        // before the new row is built.
        cell->setTouchedButton("");
        cell->removeAllChildren();
    } else {
        cell = ListViewCell::create(table);
    }
    AnimationPlayer* player = AnimationPlayer::create(getDataKey(idx));
    // Without a player the row stays an empty cell.
    if (!player)
        return cell;
    player->ss::Player::play(getAnmName(idx), 1, 0);
    std::vector<std::string> buttons;
    getBtnVec(buttons, idx);
    for (const std::string& part : buttons) {
        ListViewCell* owner = cell;
        player->makeButton(
            part, [owner, part](AnimationPartSprite*) { owner->setTouchedButton(part); }, false, false);
    }
    // Row buttons take no touches outside the list's view.
    if (player->getMenu())
        player->getMenu()->clipNode = table;
    playerSetting(player, idx);
    player->animeResume(0);
    cell->addChild(player, 0, ListViewCell::PLAYER_NAME);
    return cell;
}
