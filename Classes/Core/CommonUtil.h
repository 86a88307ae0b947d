#pragma once
// Static helpers shared by every screen: delays on nodes, durations, the
// UTC+9 calendar of the server clock, shown dates, number cells, texts and
// icons on animation parts, outside links, downloads, the character
// acquisition results, event rank displays, shop banners, scrambled save
// strings and digests. Times are Unix milliseconds of the server-corrected
// clock unless a function says otherwise. Main thread only.

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/Types.h"

#include "Data/ECommodity.h"
#include "UI/EResultCode.h"

class AnimationPlayer;
class BaseWnd;
class NumberSpriteCell;
class PomuBase;
class PomuBoss;
class PomuMast;
class SSFontData;
class SimplePlayerData;

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class EditBox;
}
}

class CommonUtil {
public:
    // --- Delays ---

    /// Runs func after `seconds` as an action of the node (dropped with the node's actions); at once when seconds <= 0.
    static void Delay(engine::Node* node, std::function<void()> func, float seconds);
    /// Delay by a number of frames of the engine's animation interval.
    static void DelayFrame(engine::Node* node, std::function<void()> func, int frames);
    /// Frames to seconds at the engine's animation interval.
    [[nodiscard]] static float FrameToSec(float frames);
    /// Seconds to frames at the engine's animation interval.
    [[nodiscard]] static float SecToFrame(float seconds);

    // --- Durations ---

    /// Splits milliseconds into (hours mod 100, minutes, seconds).
    static void TimeDecode(int64_t ms, const std::function<void(int, int, int)>& func);
    /// Splits milliseconds into (days, hours, minutes, seconds).
    static void TimeDecode(int64_t ms, const std::function<void(int, int, int, int)>& func);
    /// Packs seconds as hours * 10000 + minutes * 100 + seconds (hours not folded into days).
    [[nodiscard]] static int getTimeFormat(int64_t seconds);
    /// Packed time from now to `endMs` (both truncated to whole seconds).
    [[nodiscard]] static int getTimeLeft(int64_t endMs);
    /// Packed time from now to the end of the current UTC+9 day.
    [[nodiscard]] static int getTimeLeft();

    // --- Calendar (UTC+9) ---

    /// Seconds since the epoch of a broken-down time read as UTC; out-of-range fields roll over.
    [[nodiscard]] static int64_t my_timegm(const struct tm* time);
    /// Recomputes the cached end (23:59:59, Unix seconds) of the current UTC+9 day from now.
    static void updateLastTimes();
    /// The cached end of the current UTC+9 day in Unix seconds, computed on first use.
    [[nodiscard]] static int64_t getLastTimes();
    /// True once now is past the cached day end; the caller starts its day change and calls updateLastTimes.
    [[nodiscard]] static bool isOverTheDay();
    /// True when the UTC+9 calendar day of `ms` differs from today's.
    [[nodiscard]] static bool isDateChanged(int64_t ms);
    /// Whole days from the device-local midnight of `ms` to now; the second argument is unused.
    [[nodiscard]] static int getDaysElapsed(int64_t ms, int64_t unused = 0);
    /// True when the date moved by days and hours on the UTC+9 calendar lies before now (or days == hours == 0, or openFlag == 1).
    [[nodiscard]] static bool isOpenDelay(int64_t dateMs, int days, int hours, int openFlag);
    /// The date moved by days and hours on the UTC+9 calendar, in ms.
    [[nodiscard]] static int64_t getDelayDate(int64_t dateMs, int days, int hours);
    /// True when start <= now <= end (ms).
    [[nodiscard]] static bool isValidPeriod(int64_t startMs, int64_t endMs);

    // --- Shown texts ---

    /// "LS_TEXT_FORMAT_END_DATE" of a time in UTC+9.
    [[nodiscard]] static std::string getEndDateText(int64_t ms);
    /// Writes the end date of a time (ms) into the player's part "ui_systemfont_date", white, in the font
    /// size (points), aligned by the pivot part ("ui_dummy_systemfont_1" when null).
    static void setEndDateToDialog(AnimationPlayer* player, int64_t ms, const char* pivotPart, int fontSize);
    /// The same for a lottery banner: font size 20.
    static void setEndDateToGachaBanner(AnimationPlayer* player, int64_t ms, const char* pivotPart);
    /// "LS_TEXT_FORMAT_END_DATE_DOJO" of a time in UTC+9.
    [[nodiscard]] static std::string getDojoEndDateText(int64_t ms);
    /// "LS_TEXT_FORMAT_END_DATE_CRAFT" of a time in UTC+9.
    [[nodiscard]] static std::string getCraftEndDateText(int64_t ms);
    /// "LS_TEXT_FORMAT_DATE_AND_TIME" of a time in the device's local time.
    [[nodiscard]] static std::string timeToSmartString(int64_t ms);
    /// Device-local "%d/%d/%d %02d:%02d:%02d" of now plus offset seconds: the crash-log stamp.
    [[nodiscard]] static std::string getLogTimeString(int64_t offsetSeconds = 0);

    // --- Number cells ---

    /// Number cell styles: the animation of "ui_num_all", its motion, the digit formats and the cell row.
    static constexpr int NUMBER_CELL_STYLE_COUNT = 32;
    /// Style of the amount on gift cells.
    static constexpr int NUMBER_CELL_STYLE_GIFT = 11;
    /// Style of the remaining count on mission slots.
    static constexpr int NUMBER_CELL_STYLE_MISSION = 15;

    /// Replaces the player's child "NumberSprite" with a cell of the digit parts "ui_num_w_%d" and
    /// "ui_num_b_%d" of the player showing the value in the digit type; the cell, null without a player.
    static NumberSpriteCell* SetNumberCellRight(AnimationPlayer* player, int value, int type);
    /// The same (the side follows from the animation the player plays).
    static NumberSpriteCell* SetNumberCellLeft(AnimationPlayer* player, int value, int type);
    /// The same; the fourth argument changes nothing.
    static NumberSpriteCell* SetNumberCellRightCraft(AnimationPlayer* player, int value, int type, int unused);
    /// The same with the digit parts "ui_num_w_%ddigit_%d" / "ui_num_b_%ddigit_%d" (digit count, position).
    static NumberSpriteCell* SetNumberCellCenter(AnimationPlayer* player, int value, int type);
    /// SetNumberCellRight (type 4) in the nested player of "num_set_right_num_%ddigit_1" of the digit count.
    static NumberSpriteCell* SetNumberCellPriceButton(AnimationPlayer* player, int digits, int value);
    /// A price in the part of the format ("%d": its digit count) that fits it, the others hidden.
    static NumberSpriteCell* SetPriceCell(AnimationPlayer* player, int value, const char* partFormat, int type);
    /// SetPriceCell into "num_shop_sale_%ddigit_1".
    static NumberSpriteCell* SetSalePriceCell(AnimationPlayer* player, int value);
    /// The normal price into "num_set_right_num_%ddigit_1" and the sale price into "num_shop_sale_%ddigit_1".
    static void SetNumberCellSalePriceButton(AnimationPlayer* player, int normalPrice, int salePrice);
    /// A cell of a style on the player's own digit parts with the least digit count, not added anywhere;
    /// null for a null player or an unknown style.
    [[nodiscard]] static NumberSpriteCell* MakeNumberSpriteCell(AnimationPlayer* player, int style, int value,
                                                                int minDigits);
    /// A number cell of a style over a new player of "ui_num_all" (the player is the cell's child), showing
    /// the value; null for an unknown style.
    [[nodiscard]] static NumberSpriteCell* MakeNumberSpriteCell(int style, int value);
    /// MakeNumberSpriteCell on the player, hung on it; the cell or null.
    static NumberSpriteCell* SetNumberSpriteCell(AnimationPlayer* player, int style, int value);
    /// The same showing the "price" of the commodity's row (0 without a row).
    static NumberSpriteCell* SetNumberSpriteCell(AnimationPlayer* player, int style, ECommodity commodityId);
    /// Empties the nested player of the part and puts a self-contained cell of the style into it; the cell,
    /// or null without that nested player.
    static NumberSpriteCell* ReplacePlayerToNumberSpriteCell(AnimationPlayer* player, const std::string& part,
                                                             int style, int value);
    /// Hides the parts named by the format ("%d") for the numbers first to last.
    static void HideParts(AnimationPlayer* player, const char* format, int first, int last);

    // --- Parts and references ---

    /// Shows the cell "dummy_common" of the cell map in the part (an empty image); nothing for a part
    /// without a sprite.
    static void ChangeRefEmpty(AnimationPlayer* player, const std::string& part, const std::string& cellMap);
    /// The same for the parts of the format ("%d") with the numbers first to last.
    static void ChangeRefEmpty(AnimationPlayer* player, const char* format, int first, int last,
                               const std::string& cellMap);
    /// Empties the part's own image, attaches the node to the part instead and resumes the player.
    static void ReplaceRef(AnimationPlayer* player, const std::string& part, engine::Node* node);
    /// Adds the node to the sprite, moved by half the sprite's size: a node at (0, 0) sits at its centre.
    static void AddChildToSprite(engine::Node* sprite, engine::Node* node);
    /// True when the node or one of its ancestors sits at the visible centre's height; false when one on the
    /// way sits at minus that height, or at the root.
    [[nodiscard]] static bool DeepCheckCenterY(const engine::Node* node);
    /// Unless the node (or an ancestor) sits at the visible centre's height, moves the target up by it; the
    /// part name is not used.
    static void AdjustDialogYforIPhoneX(const engine::Node* node, engine::Node* target, const std::string& part);
    /// The same with the dialog as the target.
    static void AdjustDialogYforIPhoneX(const engine::Node* parent, engine::Node* dialog);

    // --- Labels and texts ---

    /// A label of the text in the language's font at a size in points, left and top aligned, anchored and
    /// coloured, cascading its opacity.
    [[nodiscard]] static engine::Label* MakeLabel(const std::string& text, const engine::Vec2& anchor, float fontSize,
                                                  const engine::Color3B& color);
    /// A disabled single-line edit box showing the text in the language's font (a box shows characters a
    /// label's font may lack), 1.4 x the font size high.
    [[nodiscard]] static engine::ui::EditBox* MakeEditBox(const std::string& text, const engine::Vec2& anchor,
                                                          float fontSize, const engine::Color3B& color);
    /// Writes the price with the writer into its part and a smaller "¥" (child "currency") left of it.
    static void setTTFTextSmallYen(const SSFontData& writer, const std::string& price);
    /// The largest font size (points) not above fontSize at which the text fits the width (points), never
    /// below minSize.
    [[nodiscard]] static float checkFontSize(const std::string& text, float fontSize, float width, float minSize);
    /// The same with the width of the part; fontSize unchanged when the part has no state or no width.
    [[nodiscard]] static float checkFontSize(AnimationPlayer* player, const std::string& text, float fontSize,
                                             const std::string& part, float minSize);
    /// The lines of the text split at line feeds; empty lines only when asked.
    [[nodiscard]] static std::vector<std::string> SplitText(const std::string& text, bool keepEmpty);
    /// The lines after wrapping every line to the width (points) at the font size.
    [[nodiscard]] static std::vector<std::string> SplitText(const std::string& text, float fontSize, float width,
                                                            bool keepEmpty);
    /// The same with the width of the part (0 when the part has no state).
    [[nodiscard]] static std::vector<std::string> SplitText(const std::string& text, float fontSize,
                                                            AnimationPlayer* player, const std::string& part,
                                                            bool keepEmpty);
    /// The text with one line feed where its first line must break to fit the width (points): at the last
    /// fitting blank in English, after the last fitting character otherwise. A line keeps at least one
    /// word (English) or character, so no character is ever lost.
    [[nodiscard]] static std::string AddLineFeedCode(const std::string& text, float fontSize, float width);
    /// The first n UTF-8 characters (whole characters); empty for n <= 0.
    [[nodiscard]] static std::string createUTF8SubString(const std::string& text, int n);
    /// The number of UTF-8 characters.
    [[nodiscard]] static int getCountUTF8String(const std::string& text);
    /// The text without any occurrence of the character.
    [[nodiscard]] static std::string trim(const std::string& text, char character);
    /// Ideographic spaces turned into blanks, then the characters of the set stripped from both ends.
    [[nodiscard]] static std::string trimlr(const std::string& text, const std::string& characters);
    /// Decimal text with "," between groups of three digits ("-" before a negative value).
    [[nodiscard]] static std::string separate(int64_t value);
    /// The pieces between separators; the last piece is always there ("" gives one empty piece).
    [[nodiscard]] static std::vector<std::string> splitString(const std::string& text, const std::string& separator);
    /// The text after the first start marker up to the next end marker (or the end); empty without a start.
    [[nodiscard]] static std::string extractString(const std::string& text, const std::string& startMarker,
                                                   const std::string& endMarker);
    /// Adds 1 to the key's count, inserting 1 when absent.
    static void CountUpMap(std::map<int, int>& counts, int key);
    /// A fair draw of the engine's shared random engine.
    [[nodiscard]] static bool RandomBool();
    /// True with probability 1/n (false for n below 1).
    [[nodiscard]] static bool RandomBool(int n);

    /// A localised pattern with its %d and %s conversions filled from the arguments in order (or by
    /// position, "%1$s"); an argument of the other type prints as text, other conversions stay as written.
    [[nodiscard]] static std::string formatText(const std::string& pattern,
                                                const std::vector<std::variant<int, std::string>>& args);

    // --- Icons, pictures, names and titles ---

    /// Shows the icon of a commodity in the part (characters, medals and pictures as its named child
    /// nodes); visible when an icon was set, and the result says so.
    static bool changeItemIcon(AnimationPlayer* player, const std::string& part, int commodityId, int id,
                               bool endless, bool smallPomu, bool large);
    /// A gift cell: the icon of the commodity in "ui_gifticon_dummy" and the amount (above 0) in its number
    /// cell.
    static void changeGiftIcon(AnimationPlayer* player, int commodityId, int amount, int id);
    /// Shows a cell of the map "ui_user" in the user icon of "set_usericon_usericon_2".
    static void changeUserIconCell(AnimationPlayer* player, const std::string& cell);
    /// The profile picture of the id and frame kind in "set_usericon_usericon_2" (nothing for id 0).
    static void setPicture(AnimationPlayer* player, int pictureId, int kind);
    /// A player's picture in "set_usericon_usericon_1" (my own) or "set_usericon_usericon_2", with its medal.
    static void setPicture(AnimationPlayer* player, const SimplePlayerData* summary,
                           const std::function<void(bool)>& completion);
    /// The same in the user-icon part; externalPicture as FriendInfo::FacebookFlg (-1: as the friend has it).
    static void setPicture(AnimationPlayer* player, const SimplePlayerData* summary, const std::string& part,
                           const std::function<void(bool)>& completion, int externalPicture);
    /// The picture of a player in the nested player of the part: the downloaded one (flag 1) or the
    /// profile picture, then the medal of the title on the outer player when asked.
    static void setPicture(AnimationPlayer* player, const std::string& playerId, int pictureId, int pictureKind,
                           int titleId, const std::string& part, const std::function<void(bool)>& completion,
                           int externalPicture, bool showMedal);
    /// The medal of a title in the part "medal" (none for title 0).
    static void setTitleMedal(AnimationPlayer* player, int titleId);
    /// The name in "systemfont_name" (a disabled edit box, child "userName").
    static void setUserName(AnimationPlayer* player, const std::string& name, const engine::Vec2& anchor,
                            float fontSize);
    static void setUserName(AnimationPlayer* player, const std::string& part, const std::string& name,
                            const engine::Vec2& anchor, float fontSize);
    /// The title's name fitted into "systemfont_titlename" ("-" for an unknown title, nothing for 0).
    static void setTitleName(AnimationPlayer* player, int titleId);
    /// The title's name at 24 points, or the default text for an unknown title (and for 0).
    static void setTitleNameLarge(AnimationPlayer* player, int titleId, const std::string& defaultText);
    /// Puts the character texture of a pomu id on the player's cell map "ch_dummy"; nothing for a null
    /// player or a missing texture.
    static void changePomuCell(AnimationPlayer* player, int pomuId);
    /// The companions in "ch_dummy_1" to "ch_dummy_3"; empty slots hidden with their shadows.
    static void setOtomoPomu(AnimationPlayer* player, const std::vector<int>& pomuIds);
    static void setOtomoPomu(AnimationPlayer* player, const std::vector<int>& pomuIds, const char* partFormat);
    /// The character's two names fitted into "systemfont_name_1" and "systemfont_name_2".
    static void setPomuName(AnimationPlayer* player, int pomuId);
    static void setPomuName(AnimationPlayer* player, const PomuMast* pomu, const std::string& fittingPart);
    /// A mission slot of the header: the target piece and its remaining count.
    static void changeMissionPomu(AnimationPlayer* player, const std::string& animation, int first, int second,
                                  PomuBase* target, int count);
    /// The slot's change animation to a new target piece and count.
    static void playChangeMissionPomu(AnimationPlayer* player, int first, int second, PomuBase* target, int count);
    /// A goal-character slot: the target piece, no count.
    static void changeMissionPomulingPomu(AnimationPlayer* player, const std::string& animation, int first,
                                          int second, PomuBase* target);
    static void playChangeMissionPomulingPomu(AnimationPlayer* player, int first, int second, PomuBase* target);
    /// The boss of a mission slot (1, else the second slot), still.
    static void changeMissionBoss(AnimationPlayer* player, PomuBoss* boss, int slot);
    /// Covers beside the layout on wide screens, so nothing drawn outside it shows.
    static void drawOutOfScreen(engine::Node* node);
    /// Covers above and below the layout on tall screens.
    static void drawOutOfScreenMovie(engine::Node* node);

    // --- Event ranks, rewards and certificates ---

    /// The badge of a festival rank (1 to 99; 0 not ranked) and its number.
    static void setFestRank(AnimationPlayer* player, int rank);
    /// The parts of a festival term (1 to 3; others none).
    static void setFestTerm(AnimationPlayer* player, int term);
    /// The ranking rewards of a rank set in "set_gift_%d-%d" with the band's text.
    static void setFestRankReward(AnimationPlayer* player, const std::string& eventId, int term, int rankSet);
    /// The ranking rewards of a rank set in "layout_set_gift_fes_set_gift_%d_%d" with the band's badges.
    static void setFestRankRewardNormal(AnimationPlayer* player, const std::string& eventId, int term, int rankSet);
    /// The lucky-place reward and its places.
    static void setFestRankRewardLucky(AnimationPlayer* player, const std::string& eventId, int term);
    /// The lucky places' badges.
    static void setFestRankLucky(AnimationPlayer* player, const std::string& eventId, int term);
    /// The point-ranking rewards of a rank set with the band's text; false without player or rows.
    static bool setFestPointRankingReward(AnimationPlayer* player, const std::string& eventId, int rankSet);
    /// The point-ranking rewards of a rank set with the band's badges.
    static void setFestPointRankingRewardNormal(AnimationPlayer* player, const std::string& eventId, int rankSet);
    /// The title medal the top ranking band gives, marked when owned.
    static void setFestHighRankRewardTitle(AnimationPlayer* player, const std::string& eventId,
                                           const std::vector<int>& ownedTitleIds);
    /// The title medal the event's missions give, marked when owned.
    static void setFestMissionRewardTitle(AnimationPlayer* player, const std::string& eventId,
                                          const std::vector<int>& ownedTitleIds);
    /// The craft ranking rewards of a craft item and rank set with the band's badges.
    static void setCraftRankRewardNormal(AnimationPlayer* player, int rankSet, int craftItemId,
                                         const std::string& eventId);
    /// The belt of a dojo rank.
    static void setDojoBelt(AnimationPlayer* player, int dojoRank);
    /// The certificate and its stamp of a dojo rank.
    static void setCertificate(AnimationPlayer* player, int dojoRank);
    static void setCertificateStamp(AnimationPlayer* player, int dojoRank);
    /// The round of a dojo event ("extraId" of its row), "1" when unknown.
    [[nodiscard]] static std::string getDojoRoundStr(const std::string& eventId);
    [[nodiscard]] static int getDojoRound(const std::string& eventId);
    /// Craft material, glow, item and item-button cells.
    static void setCraftCell(AnimationPlayer* player, int materialId);
    static void setCraftCell(AnimationPlayer* player, const std::string& part, int materialId);
    static void setCraftGlowCell(AnimationPlayer* player, const std::string& part, int materialId);
    static void setCraftItemCell(AnimationPlayer* player, const std::string& part, int itemId);
    static void setCraftSelectItemButtonCell(AnimationPlayer* player, const std::string& part, int itemId);

    // --- Shop banners ---

    /// Shows the banner image with its end date and expiry mark; true when it was shown or the dialog has
    /// no banner part, false when the image makes no sprite. The URL is not used.
    static bool setShopBanner(AnimationPlayer* player, const std::string& url, const std::string& imagePath,
                              const char* pivotPart, bool dim);
    /// Fades one banner in, shows it for its time and calls the completion (at once without a banner part).
    static void setShopBannerWithFade(AnimationPlayer* player, const std::string& imagePath,
                                      const std::function<void()>& completion, const char* pivotPart);
    /// Downloads and shows the banner of the open sale of the target; hidden without one or when asked.
    static void setSaleShopBanner(AnimationPlayer* player, int saleTargetType, bool hide, const char* pivotPart);

    // --- Character acquisition results ---

    /// A character was received: currency at its highest skill level, else one skill level more, then its
    /// results on the window; the completion gets the last dialog's close code.
    static void onGetPomuCommon(BaseWnd* wnd, int pomuId, const std::function<void(EResultCode)>& completion);
    /// The message that the skill level is at its maximum.
    static void onGetPomuFail(BaseWnd* wnd, int pomuId, const std::function<void(EResultCode)>& completion);
    /// The result dialogs of a received character whose skill level is already raised.
    static void onGetPomuSucceed(BaseWnd* wnd, int pomuId, const std::function<void(EResultCode)>& completion);
    /// One skill level more and the power-up results.
    static void onPowerupPomuSucceed(BaseWnd* wnd, int pomuId, const std::function<void(EResultCode)>& completion);

    // --- Outside pages ---

    /// The web-store page of my player.
    [[nodiscard]] static std::string getWebStoreUrl();
    /// The address-entry page of a real-goods prize: the campaign host of the server type, the campaign's
    /// event id, my player id and the prize's commodity (values percent-encoded); empty without a host.
    [[nodiscard]] static std::string getRealGoodsAddressUrl(const std::string& eventId, int commodityId);
    /// The partner's login page of a collaboration event for my friend code, on the game's site; empty
    /// without a site host.
    [[nodiscard]] static std::string getCollabPartnerUrl();
    /// Whether the shop shows the web-store button.
    [[nodiscard]] static bool isOpenWebStoreButton();
    /// Whether to show the web-store guidance now (at most once in three calendar days; true stores the
    /// next date).
    [[nodiscard]] static bool isOpenWebStoreInduction();
    /// The reward-ads page of my player (one of two rows of the configured host); empty when the host or
    /// the row's key is not set.
    [[nodiscard]] static std::string getGreeAdsUrl(bool rowFlag);
    /// The offerwall page of my player; empty when the host is not set.
    [[nodiscard]] static std::string getSkyflagUrl();
    /// Whether an address lies on a host of the form "https://name[:port]": that host, then the end, a path or
    /// a query.
    [[nodiscard]] static bool isUrlOnHost(const std::string& url, const std::string& host);
    /// Whether an address lies on one of the game's own web hosts of the settings: the help centre, the
    /// game's site, the web store and the real-goods pages (production and staging).
    [[nodiscard]] static bool isOwnWebHostUrl(const std::string& url);
    /// Opens the help centre of the base URL with my account and device in the outside browser; only a
    /// base URL over HTTPS on the configured help host opens.
    static void openBrightmoorHelpCenter(const std::string& baseUrl);
    /// Opens the help page of the base URL in the language in the in-app web view.
    static void openBrightmoorHelpPage(const std::string& baseUrl);
    /// Ad-tracking consent: the consent dialog when the platform asks for it, then the completion.
    static void openTrackingCheckDialog(BaseWnd* wnd, const std::function<void()>& completion);

    // --- Downloads ---

    /// Percent-encodes every byte but the unreserved characters of RFC 3986.
    [[nodiscard]] static std::string urlEncode(const std::string& text);
    /// The local picture path of a URL: the temporary directory plus the text after its last "/";
    /// empty when the URL holds no ".png".
    [[nodiscard]] static std::string urlToPath(const std::string& url);
    /// Copies the source file's bytes into the destination (created or replaced); nothing when the source
    /// cannot be read or is empty.
    static void copyFile(const std::string& sourcePath, const std::string& destinationPath);
    /// Downloads one URL to its urlToPath, errors not skipped; an empty URL reports false at once.
    static void downloadFile(const std::string& url, const std::function<void(bool)>& completion);
    /// Downloads every URL whose local path is not empty and holds no file yet, one batch at a time
    /// (false at once while another runs). Reports true when all have arrived; a failure reports false
    /// at once and drops the rest unless errors are skipped. A picture path that receives no PNG counts
    /// as a failure and keeps no file.
    static void downloadFile(const std::map<std::string, std::string>& urlToLocalPath,
                             const std::function<void(bool)>& completion, bool skipErrors);

    // --- Keys ---

    /// The texture-cache key of an external picture address: the decimal text of its string hash.
    [[nodiscard]] static std::string createKey(const std::string& text);

    // --- Save strings and digests ---

    /// Writes a value and its verify digest, scrambled, to the writable directory; throws SaveXorStringError.
    /// A kill at any instant leaves the old or the new value loadable.
    static void saveXorString(const std::string& fileName, const std::string& verifyFileName,
                              const std::string& value);
    /// The unscrambled bytes of a file; throws LoadUserKeyError("file is not found").
    [[nodiscard]] static std::string loadXorFile(const std::string& fullPath);
    /// The stored value, empty when the value file is missing; throws LoadUserKeyError when its verify fails.
    /// A pair left by a cut save loads as the old or the new value.
    [[nodiscard]] static std::string loadXorString(const std::string& fileName, const std::string& verifyFileName);
    /// MD5 (RFC 1321) of the text's bytes, 32 lower-case hex characters.
    [[nodiscard]] static std::string getMD5(const std::string& text);
    /// SHA-256 (FIPS 180-4) of the text's bytes, 64 lower-case hex characters.
    [[nodiscard]] static std::string getSha256(const std::string& text);
};
