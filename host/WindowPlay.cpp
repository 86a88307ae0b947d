/*
 * Runs one sample stage through the real puzzle scene and reports how it ended. The stage's data
 * is read from the master file, the engine and the game manager are rebuilt from nothing, and a
 * frame loop then drives the window: each pass checks for a scene change, declines an open offer
 * or taps one piece, and steps one frame. The engine, GameManager, StageInfo, HttpInfo and the
 * lenient mode are process-wide state, so two plays must not overlap. The stage result is read
 * back from the requests the in-process server recorded, which is why that server outlives the
 * loop.
 */
#include "WindowPlay.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/MainScene.h"
#include "App/PlayerData.h"
#include "Core/JsonUtil.h"
#include "Core/RapidJsonConfig.h"
#include "Data/StageInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/ScoreCount.h"
#include "Http/HttpInfo.h"
#include "Dialog/Stage/Continue2Dialog.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/network/HttpClient.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace pomuhost {

namespace {

constexpr const char* RESULT_PATH = "/stagePlay/stagePlayResult";
// Wall-clock bound of one play: the result goes through a real local exchange.
constexpr auto PLAY_TIMEOUT = std::chrono::seconds(120);

// Fills `doc` and returns true, or returns false with the reason in `error`. A document whose root
// is not an object is refused too, because the member lookups made on it later require an object.
bool readMasterFile(const std::string& resources, rapidjson::Document& doc, std::string& error)
{
    const std::string path = resources + "/play/master.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    if (!JsonUtil::TryParse(bytes.c_str(), bytes.size(), &doc) || !doc.IsObject()) {
        error = path + " is not a valid JSON document";
        return false;
    }
    return true;
}

// The first row that has the stage id and a "lotted" array wins. Entries that are not integers are
// dropped, so [5, "x", 7] gives {5, 7}. An absent table, an absent row and an empty array all come
// back as an empty list, which the caller treats as no such sample stage.
std::vector<int> lottedOf(const rapidjson::Document& doc, int stageId)
{
    const auto it = doc.FindMember("samplePlays");
    if (it == doc.MemberEnd() || !it->value.IsArray())
        return {};
    for (const auto& row : it->value.GetArray()) {
        if (!row.IsObject() || !row.HasMember("stageId") || !row["stageId"].IsInt() ||
            row["stageId"].GetInt() != stageId || !row.HasMember("lotted") || !row["lotted"].IsArray())
            continue;
        std::vector<int> out;
        for (const auto& id : row["lotted"].GetArray())
            if (id.IsInt())
                out.push_back(id.GetInt());
        return out;
    }
    return {};
}

// Dialogs already closing are skipped, so one that was just declined is not declined again while
// it leaves. Null when no other dialog is among the window's direct children.
BaseDialog* openDialogOf(MainWnd* wnd)
{
    for (engine::Node* child : wnd->getChildren())
        if (auto* dialog = dynamic_cast<BaseDialog*>(child); dialog != nullptr && !dialog->isClosing())
            return dialog;
    return nullptr;
}

// Declines an offer: the continue offer through its own close button (it may remind first, so the tap
// repeats each frame until the offer goes); any other dialog, and an offer whose art has no button, closes
// with the decline code.
void declineOffer(BaseDialog* dialog)
{
    // The button sits two levels down: the dialog's main player holds a layout part, whose own
    // player holds the button's sprite. A missing level leads to the plain close below instead of
    // a null access.
    if (auto* offer = dynamic_cast<Continue2Dialog*>(dialog)) {
        AnimationPlayer* layout = offer->getMainPlayer() != nullptr
                                      ? offer->getMainPlayer()->playerOfPart(offer->getLayoutName())
                                      : nullptr;
        AnimationPartSprite* close = layout != nullptr ? layout->spriteOfPart("button_common_close") : nullptr;
        if (close != nullptr && close->getPlayer() != nullptr) {
            close->activateButton();
            return;
        }
    }
    dialog->close(E_RESULT_CANCEL);
}

// The strict comparison keeps the earliest group on a tie: sizes 3, 5, 5 pick the second group, so
// the choice depends only on the list's order. The piece of that group's first cell stands for the
// whole group.
PomuBase* largestGroupPiece(const PomuMatrix* board)
{
    PomuGroup* best = nullptr;
    for (const engine::RefPtr<PomuGroup>& g : board->getGroupList())
        if (best == nullptr || g->getCells().size() > best->getCells().size())
            best = g.get();
    if (best == nullptr || best->getCells().empty())
        return nullptr;
    return best->getCells().front()->getPomu();
}

// Takes the first result request whose body is an object with an integer type. A body that does
// not parse leaves the document null, so that request is passed over.
int resultTypeSent(const pomuserver::GameServer& server)
{
    for (const auto& request : server.requests()) {
        if (request.path != RESULT_PATH)
            continue;
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        if (body.IsObject() && body.HasMember("playResultType") && body["playResultType"].IsInt())
            return body["playResultType"].GetInt();
    }
    return -1;
}

} // namespace

WindowPlayResult playStageInWindow(int stageId, uint32_t seed, const std::string& resources, std::ostream* out)
{
    WindowPlayResult result;
    rapidjson::Document doc;
    if (!readMasterFile(resources, doc, result.error))
        return result;
    const std::vector<int> lotted = lottedOf(doc, stageId);
    engine::testing::resetEngine();
    GameManager::deleteGameManager();
    GameManager* gm = GameManager::getInstance();
    // The order matters: the master data is loaded only when the stage has a lotted list, and the
    // stage is looked up only once that data is in. This return comes before the server, the HTTP
    // settings and the lenient mode are set up, so only the manager needs clearing.
    if (lotted.empty() || !gm->setMaster(doc) || gm->getStageMast(stageId) == nullptr) {
        result.error = "no sample stage " + std::to_string(stageId);
        GameManager::deleteGameManager();
        return result;
    }

    pomuserver::GameServer server;
    server.on(RESULT_PATH, pomuserver::Reply("{}"));
    HttpInfo::setBootstrapUrl(server.baseUrl());
    HttpInfo::setCaBundlePath(server.caBundlePath());
    ss::setLenientMode(true);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(750.0f, 1334.0f);
    // Frame and design size are equal, so the scale is 750/750 = 1334/1334 = 1 and the policy adds
    // no borders.
    director->setDesignResolutionSize(750.0f, 1334.0f, engine::ResolutionPolicy::SHOW_ALL);

    gm->setMyPlayerData(std::make_unique<PlayerData>());
    // Seeded before the stage is prepared and the scene is built, so engine random draws made
    // there already follow the given seed.
    engine::setRandomSeed(seed);
    StageInfo::getInstance()->initPrepareData(stageId);
    StageInfo::getInstance()->setLottedPomuId(lotted);
    StageInfo::getInstance()->setStagePlaySeq(1);
    GameData* data = gm->getGameData();
    data->gameStartInit(stageId);
    gm->getScoreCount()->clear();
    director->runWithScene(MainScene::createScene(E_CREATE_DEFAULT));
    engine::testing::stepFrames(1);
    // Held, so the next scene cannot be made at its address and pass for it.
    engine::RefPtr<BaseScene> puzzle(BaseScene::getRunningBaseScene());
    engine::RefPtr<MainWnd> wnd(puzzle != nullptr ? dynamic_cast<MainWnd*>(puzzle->getWnd()) : nullptr);
    // Covers both a missing scene and a window of another type. There is no return here, so the
    // cleanup at the end still runs.
    if (wnd == nullptr) {
        result.error = "the puzzle scene made no puzzle window";
    } else {
        if (out != nullptr)
            *out << "stage " << stageId << ", seed " << seed << " in the puzzle window: " << data->getTapLimit()
                 << " taps\n";
        const auto deadline = std::chrono::steady_clock::now() + PLAY_TIMEOUT;
        bool waitedForTap = false;
        // Held, so an offer made where the last one declined was is told too.
        engine::RefPtr<BaseDialog> declined;
        while (std::chrono::steady_clock::now() < deadline) {
            BaseScene* now = BaseScene::getRunningBaseScene();
            // ClearTextureCacheScene does not count as the next scene; the loop keeps stepping
            // until a different one runs.
            if (now != nullptr && now != puzzle.get() && std::string(now->getSceneName()) != "ClearTextureCacheScene") {
                result.finished = true;
                result.nextScene = now->getSceneName();
                result.nextCreateCode = now->getCreateCode();
                break;
            }
            PomuMatrix* board = wnd->getMatrix();
            // An open dialog takes precedence over the board. While it is not yet tapable, the
            // pass only steps a frame and no piece is tapped behind it.
            if (BaseDialog* dialog = openDialogOf(wnd.get())) {
                // The auto-player buys nothing: every offer is declined.
                if (dialog->isTapable()) {
                    // An offer can need several declines, one per frame; comparing with the last
                    // declined dialog prints its line once.
                    if (out != nullptr && dialog != declined.get() && dynamic_cast<Continue2Dialog*>(dialog) != nullptr)
                        *out << "continue offer " << data->getContinueCommodityId() << ": declined\n";
                    declined = dialog;
                    declineOffer(dialog);
                }
            } else if (!wnd->isClosing() && wnd->isTapable() && board != nullptr &&
                       board->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT) {
                // A move's line is printed when the board waits again, since its score is settled
                // only then. The first wait has no move behind it and prints nothing.
                if (waitedForTap && out != nullptr)
                    *out << "move " << result.moves << ": score " << data->getScore() << ", taps left "
                         << data->getResidualTapCount() << "\n";
                if (PomuBase* piece = largestGroupPiece(board)) {
                    // The tap may take the piece off the board, so this reference keeps it alive
                    // through the three calls, which imitate a press, a release and the resulting
                    // tap.
                    engine::RefPtr<PomuBase> keep(piece);
                    piece->onButtonSelected();
                    piece->onButtonUnselected(nullptr);
                    piece->onButtonTapped();
                    ++result.moves;
                    waitedForTap = true;
                }
            }
            engine::testing::stepFrames(1);
            // Frames step without a wall clock, so a pending transfer is given real time here;
            // otherwise the loop would spin through frames while waiting for the reply.
            if (engine::network::HttpClient::getInstance()->getPendingCount() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!result.finished)
            result.error = "the puzzle scene never handed over (board status " +
                           std::to_string(wnd->getMatrix() != nullptr ? wnd->getMatrix()->getGameStatus() : -1) +
                           ")";
        // Filled in after a timeout as well, so an unfinished play still shows how far it got.
        result.score = data->getScore();
        result.endCode = wnd->getGameEndCode();
        result.closeCode = wnd->getResultCode();
        result.stageResultCode = wnd->getStageResultCode();
        result.resultType = resultTypeSent(server);
        if (out != nullptr && result.finished)
            *out << "end: board code " << result.endCode << ", score " << result.score << ", moves " << result.moves
                 << ", result type sent " << result.resultType << "\n"
                 << "window closed with " << result.closeCode << " -> " << result.nextScene << " (create code "
                 << result.nextCreateCode << ")\n";
    }
    wnd = nullptr;
    // Transfers still running land before the server goes.
    for (int i = 0; i < 2000 && engine::network::HttpClient::getInstance()->getPendingCount() > 0; ++i) {
        engine::testing::stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    HttpInfo::setBootstrapUrl("");
    HttpInfo::setCaBundlePath("");
    engine::testing::resetEngine();
    GameManager::deleteGameManager();
    ss::setLenientMode(false);
    return result;
}

} // namespace pomuhost
