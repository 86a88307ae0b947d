#pragma once
// Choosing my profile picture and title from two horizontal lists: the ten
// pictures every player has and the pictures I earned, and no title plus the
// titles I earned. A tap on a cell chooses it; when the dialog has closed the
// choice is saved: my records change at once, the server is told, and its
// answer tells every screen that shows the picture or title. An unchanged
// choice sends nothing. The lists are shared with their sources and rebuilt
// by every dialog.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class ListLayer;

class ProfileIconDialog : public UiListBaseDialog
{
  public:
    /// Pictures every player has: ids 1 to 10, kind 0.
    static constexpr int DEFAULT_PICTURE_COUNT = 10;
    /// Earned pictures' kind.
    static constexpr int EARNED_PICTURE_KIND = 1;
    /// Cell width and height of both lists (pixels).
    static constexpr float CELL_WIDTH = 120.0f;
    static constexpr float CELL_HEIGHT = 136.0f;
    /// Frames a scroll button's move lasts.
    static constexpr int SCROLL_FRAMES = 20;
    /// The part of a cell a touch must hit to choose it.
    static constexpr const char* SELECT_BUTTON = "button_base_select";

    /// One picture: its id and kind.
    struct Picture
    {
        int id = 0;
        int kind = 0;
        bool operator==(const Picture& other) const { return id == other.id && kind == other.kind; }
    };

    bool init() override;

    /// The starting picture.
    [[nodiscard]] virtual int getPictureId() = 0;
    [[nodiscard]] virtual int getPictureIdFlg() = 0;
    /// The player holding the lists, the chosen picture and the chosen title, or null.
    [[nodiscard]] virtual AnimationPlayer* getLayout() = 0;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// Shows the chosen picture on the layout.
    void setPicture(int pictureId, int kind);
    /// Shows the chosen title's medal and name on the layout.
    void setTitleId(int titleId);
    /// Scrolls the picture list so the chosen picture ends at the right edge (unless it fits at the start).
    void setOffsetMyPictureIdRight();
    /// The same for the chosen title; nothing when it is not in the list.
    void setOffsetMyTitleIdRight();
    /// Saves the choice: the changed picture, then the changed title.
    void savePictureAndTitle();
    engine::ui::TableView* makeListLayer() override;
    /// The medal of title 1 in the title list (the tutorial points at it), or null.
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

    [[nodiscard]] ListLayer* getPictureList() const;
    [[nodiscard]] ListLayer* getTitleList() const { return _titleList; }

    // The lists the sources read (process-wide, rebuilt by every dialog).
    [[nodiscard]] static const std::vector<Picture>& getPictures() { return s_pictures; }
    [[nodiscard]] static const std::vector<int>& getTitleIds() { return s_titleIds; }
    [[nodiscard]] static const Picture& getChosenPicture() { return s_chosenPicture; }
    [[nodiscard]] static int getChosenTitleId() { return s_chosenTitleId; }

  protected:
    ProfileIconDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;
    /// The anchor and size parts of the picture list on the layout.
    [[nodiscard]] virtual std::string getPictureListAnchorPart() { return "anc_list_item"; }
    [[nodiscard]] virtual std::string getPictureListSizePart() { return "scroll_area"; }

  private:
    void rebuildLists();
    void makeScrollButtons(AnimationPlayer* layout, const char* left, const char* right, ListLayer* list);
    static void scrollBy(ListLayer* list, float dx);
    static void setOffsetRight(ListLayer* list, ssize_t index);

    ListLayer* _titleList = nullptr;

    static std::vector<Picture> s_pictures;
    static std::vector<int> s_titleIds;
    static Picture s_chosenPicture;
    static int s_chosenTitleId;
};
