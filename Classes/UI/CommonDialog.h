#pragma once
// The system message dialog: a title, a message of up to six lines and one of
// three button sets, used for confirmations, server errors and notices. Its
// content is built when it enters the scene.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class CommonDialog : public NoTutorialBaseDialog
{
  public:
    /// The button set.
    enum TYPE : int {
        /// "button_common_close" -> 0.
        TYPE_CLOSE = 0,
        /// "button_common_cancel" -> 1, "button_common_ok" -> 0.
        TYPE_OK_CANCEL = 1,
        /// "button_common_cancel" -> 1, "button_common_setting" -> 0.
        TYPE_SETTING = 2,
        /// No buttons and no layout of its own: such a dialog cannot be shown.
        TYPE_NONE = 3,
    };

    /// Node name of every message dialog.
    static constexpr const char* NODE_NAME = "CommonDialog";
    /// Most message lines shown; further lines are dropped.
    static constexpr int MAX_LINES = 6;

    /// A message dialog of a type; the caller sets title and message. Null when init fails.
    static CommonDialog* createWithType(TYPE type);
    /// A message dialog with its texts; null when init fails.
    static CommonDialog* createWithMessage(const std::string& message, const std::string& title, TYPE type);
    /// Opens a message dialog on the dialog layer at z 0; the callback (may be empty) runs when it closes.
    static void showMessageDialog(const std::string& message, const std::string& title, TYPE type,
                                  const Callback& callback);
    /// A one-button message whose close, whatever the code, sends the game back to the title.
    static void showErrorMessage(const std::string& message, const std::string& title);

    void setMessage(const std::string& message) { _message = message; }
    void setTitle(const std::string& title) { _title = title; }
    [[nodiscard]] const std::string& getMessage() const { return _message; }
    [[nodiscard]] const std::string& getTitle() const { return _title; }
    [[nodiscard]] TYPE getType() const { return _type; }
    /// The message as split for display (filled when the dialog enters the scene).
    [[nodiscard]] const std::vector<std::string>& getLines() const { return _lines; }

    void onEnter() override;

  protected:
    CommonDialog() = default;
    bool initWithType(TYPE type);
    /// Builds the player, buttons and texts of the type and message.
    void buildContent();

  private:
    std::string _title;
    std::string _message;
    std::vector<std::string> _lines;
    TYPE _type = TYPE_CLOSE;
    bool _built = false;
};
