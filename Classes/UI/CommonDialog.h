#pragma once
// The system message dialog: a title, a message and its buttons.

#include "UI/BaseDialog.h"

#include <string>

class CommonDialog : public BaseDialog {
public:
    enum TYPE : int {
        /// One close button.
        TYPE_CLOSE = 0,
    };

    /// Node name of every message dialog on the dialog layer.
    static constexpr const char* NODE_NAME = "CommonDialog";

    /// A message dialog of a type; null when init fails.
    static CommonDialog* createWithType(TYPE type);
    /// A message dialog with its texts; null when init fails.
    static CommonDialog* createWithMessage(const std::string& message, const std::string& title, TYPE type);
    /// Opens a message dialog on the dialog layer at z 0; the callback (may be empty) runs when it closes.
    static void showMessageDialog(const std::string& message, const std::string& title, TYPE type,
                                  const Callback& callback);

    void setMessage(const std::string& message) { _message = message; }
    void setTitle(const std::string& title) { _title = title; }
    [[nodiscard]] const std::string& getMessage() const { return _message; }
    [[nodiscard]] const std::string& getTitle() const { return _title; }
    [[nodiscard]] TYPE getType() const { return _type; }

protected:
    bool initWithType(TYPE type);

private:
    TYPE _type = TYPE_CLOSE;
    std::string _message;
    std::string _title;
};
