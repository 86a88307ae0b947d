#pragma once
// The window test project (tests/fixtures/anim/window.ssbp) in a directory of its
// own, beside its cell-map picture. The picture is drawn here, so the tree keeps
// only text fixtures.

#include "support/TempDir.h"

#include <string>

namespace pomutest {

/// Writes the window project's cell-map picture (520 x 204 RGBA, a colour per 52 x 68 block so cells
/// differ) to `path`; false when it cannot be written.
bool writeWindowCellMapPicture(const std::string& path);

class WindowProject {
public:
    /// Copies the project and draws its picture into a fresh directory; throws when either fails.
    WindowProject();

    /// The copied project file.
    [[nodiscard]] std::string projectPath() const { return _dir.file("window.ssbp"); }
    /// The picture its cell map names.
    [[nodiscard]] std::string picturePath() const { return _dir.file("ui_num.png"); }

private:
    TempDir _dir;
};

} // namespace pomutest
