#pragma once
// Asks the player to review the game on its store page, with a do-not-ask-again check.

#include "UI/BaseDialog.h"

#include <string>

class ReviewGuideDialog : public BaseDialog {
public:
    /// Node name on the dialog layer.
    static constexpr const char* NODE_NAME = "ReviewGuideDialog";

    /// A dialog offering the link; null when init fails.
    static ReviewGuideDialog* createWithUrl(const std::string& url);
    /// Builds the dialog with the link; false on failure.
    bool initWithUrl(const std::string& url);

    [[nodiscard]] const std::string& getUrl() const { return _url; }

private:
    std::string _url;
};
