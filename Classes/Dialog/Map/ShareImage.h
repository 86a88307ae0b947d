#pragma once
// What the two picture-share dialogs have in common: the four share buttons, drawing a player into the
// square share picture in the writable directory, and copying that picture into the gallery.

#include <functional>
#include <string>

class AnimationPlayer;
class BaseDialog;

class ShareImage
{
  public:
    /// Side of the square picture (pixels).
    static constexpr int IMAGE_SIZE = 750;

    /// The pictures the game writes of the player into the writable directory: the profile card, the share
    /// picture (the room, the craft keepsake and the friend invitation all use it), the dojo certificate and
    /// the world record. They are the player's own and go with the account.
    static constexpr const char* PROFILE_CARD_FILE = "ProfileCard.png";
    static constexpr const char* SHARE_FILE = "PomuShare.png";
    static constexpr const char* DOJO_RECORD_FILE = "DojoRecord.png";
    static constexpr const char* WORLD_RECORD_FILE = "WorldRecord.png";
    static constexpr const char* const PLAYER_PICTURE_FILES[] = {PROFILE_CARD_FILE, SHARE_FILE, DOJO_RECORD_FILE,
                                                                 WORLD_RECORD_FILE};

    /// The parts of the four buttons.
    struct Buttons
    {
        const char* twitter;
        const char* instagram;
        const char* other;
        const char* save;
    };

    /// The picture's path: the writable directory and the fixed file name (nothing else reaches it).
    [[nodiscard]] static std::string getImagePath(const char* fileName);
    /// Makes the buttons on the player, each acting only while the dialog is tappable. The social post is
    /// made and hidden; the photo network saves first and opens after; the system share sheet blocks the
    /// dialog for 1 s; save runs onSave.
    static void makeButtons(BaseDialog* dialog, AnimationPlayer* player, const Buttons& buttons,
                            const std::string& text, const char* fileName,
                            const std::function<void(const std::function<void()>&)>& save,
                            const std::function<void()>& onSave);
    /// Draws the player (placed in picture space) once into a picture (pixels, square by default) cleared to
    /// opaque black and writes it to the file without alpha; the dialog is untappable under the loading
    /// overlay until the file is written.
    static void writePicture(BaseDialog* dialog, AnimationPlayer* picture, const char* fileName,
                             int width = IMAGE_SIZE, int height = IMAGE_SIZE);
    /// Copies the picture file into the gallery under the loading overlay; result gets the Java layer's
    /// answer on the main thread (1 when the copy could not start).
    static void copyToGallery(BaseDialog* dialog, const char* fileName, const std::function<void(int)>& result);
    /// Opens the saved notice in front of the dialog; then runs when it has closed (at once without one).
    static void showSaved(BaseDialog* dialog, const std::function<void()>& then);
    /// Answers the gallery's result of a room or card picture: 0 the saved notice (in front of the dialog,
    /// on the dialog layer without one; then runs when it closes), 2 the permission message, 3 the offer of
    /// the permission settings, any other the save error with the same offer. The two offers open in the
    /// dialog when `offersInDialog`, else on the dialog layer.
    static void answerSave(int result, BaseDialog* dialog, bool offersInDialog, const std::function<void()>& then);
    /// Reports the beginner mission of sharing the name card on every successful social post.
    static void listenToPostResult(BaseDialog* dialog);
};
