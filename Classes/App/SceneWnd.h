#pragma once
// The plain window of a scene: one animation file shown by its open and close
// labels. The shell's own screens build on it, and a scene whose screen comes
// from another part of the game shows one until that screen's window exists.

#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"

#include <string>

class SceneWnd : public BaseWnd
{
  public:
    /// A window of the animation file `ssbpPath` playing "<ssaeName>/<motionName>"; null when init fails.
    static SceneWnd* create(const std::string& ssbpPath, const std::string& ssaeName,
                            const std::string& motionName, ECreateCode code = E_CREATE_DEFAULT);

  protected:
    SceneWnd() = default;
    bool initWithFile(const std::string& ssbpPath, const std::string& ssaeName, const std::string& motionName,
                      ECreateCode code);
};
