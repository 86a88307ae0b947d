// Delete skills: pieces and gimmicks go through the board's own deletion, so they score, count for the missions
// and let gimmicks react as in a move. The skill ends when that deletion chain has finished.
#include "Game/Pomu/PomuMatrix.h"

#include "Core/CommonUtil.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickRocketCandy.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuSkillPick.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Steps of this subType are not the delete skills'.
constexpr int SUBTYPE_IGNORED = 99;
// Frames from a gimmick's reaction to its deletion (skills 401 and 402).
constexpr int DELETE_DELAY_FRAMES = 15;
// A flight whose effect animation is missing lasts this many frames.
constexpr int MISSING_EFFECT_FRAMES = 30;
constexpr float FLIGHT_EASE_RATE = 2.0f;

std::string skillDataKey(int pomuId, const char* suffix)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "sk_%04d%s", pomuId, suffix);
    return buf;
}

bool dataLoaded(const std::string& key)
{
    return ss::isLenientMode() || ss::ResourceManager::getInstance()->isDataKeyExists(key);
}

// The position of an object's main animation node in the space of `layer`.
engine::Vec2 positionIn(const PomuBase* p, const engine::Node* layer)
{
    const engine::Node* main = p->getMainPlayer();
    const engine::Vec2 world = main != nullptr ? main->convertToWorldSpace(engine::Vec2()) : p->convertToWorldSpace(engine::Vec2());
    return layer->convertToNodeSpace(world);
}

// 401's candidates: an outer kind counts unless it can never be deleted, any other kind when deletable now.
bool isDeleteOneCandidate(const PomuGimmick* g)
{
    if (g == nullptr)
        return false;
    return g->isOuter() ? !g->isNeverDeletable() : g->isDeletable(nullptr);
}

} // namespace

// --- 451: random targets hit by effects from the tapped piece ----------------------------------------------

void PomuMatrix::applySkillDeleteRandom(int pomuId, PomuCell* target, const Continuation& done, int count)
{
    std::vector<PomuCell*> shuffled = _cellList;
    pomuskill::shuffleList(shuffled);
    std::vector<PomuBase*> targets;
    for (PomuCell* c : shuffled) {
        if (static_cast<int>(targets.size()) >= count)
            break;
        if (c == target)
            continue;
        PomuBase* hit = nullptr;
        if (c->getPomu() != nullptr && c->getPomu()->isDeletable(nullptr))
            hit = c->getPomu();
        else if (c->getGimmick() != nullptr && c->getGimmick()->isDeletable(nullptr))
            hit = c->getGimmick();
        // A gimmick covering several cells is one target.
        if (hit != nullptr && std::find(targets.begin(), targets.end(), hit) == targets.end())
            targets.push_back(hit);
    }
    sortPomuBaseList(targets);

    auto deleting = std::make_shared<bool>(false);
    // Ended without its deletion (no apply step came), the skill hands the board back in the window's skill
    // status rather than leave it applying a skill that no chain will finish.
    setApplySkillCallback([this, done, deleting] {
        if (!*deleting && _gameStatus == GAME_STATUS_SKILL_APPLY)
            _gameStatus = GAME_STATUS_SKILL;
        if (done)
            done();
    });
    if (!targets.empty())
        setGameStatus(GAME_STATUS_SKILL_APPLY);

    engine::RefPtr<Pomu> tapped(target != nullptr ? target->getPomu() : nullptr);
    auto keep = std::make_shared<std::vector<engine::RefPtr<PomuBase>>>(targets.begin(), targets.end());
    initApplySkill(
        [this, pomuId, tapped, targets, keep, deleting](int type, int subType, int) {
            if (subType == SUBTYPE_IGNORED)
                return;
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type);
                return;
            }
            if (isSkillApplied() || targets.empty())
                return;
            // Applying from now on: the end step must leave the skill to the deletion the last effect starts.
            setSkillStatus(SKILL_STATUS_APPLYING);
            engine::Node* layer = getEffectLayer() != nullptr ? getEffectLayer() : this;
            const engine::Vec2 start = tapped != nullptr ? positionIn(tapped.get(), layer) : engine::Vec2();
            const std::string key = skillDataKey(pomuId, "");
            const std::string animation = skillDataKey(pomuId, "_effect/effect");
            for (size_t i = 0; i < targets.size(); ++i) {
                AnimationPlayer* player = AnimationPlayer::create(dataLoaded(key) ? key : std::string());
                if (player == nullptr)
                    continue;
                const bool last = i + 1 == targets.size();
                // The layer owns the player; it may go inside its own callback, so it leaves at the frame's end.
                auto arrive = [this, self = player, last, keep, deleting] {
                    self->setPlayEndCallback(nullptr);
                    self->stopAllActions();
                    if (last) {
                        *deleting = true;
                        std::vector<PomuBase*> list;
                        for (const engine::RefPtr<PomuBase>& t : *keep)
                            list.push_back(t.get());
                        deletePomuGroup(list, [this] { applySkillCallback(); }, false);
                    }
                    self->retain();
                    self->autorelease();
                    self->removeFromParent();
                };
                player->setPosition(start);
                layer->addChild(player);
                int frames = MISSING_EFFECT_FRAMES;
                if (player->hasData() && player->isAnimeExist(animation) && player->play(animation, 1)) {
                    frames = player->getMaxFrame();
                    player->setPlayEndCallback([arrive](ss::Player*) { arrive(); });
                } else {
                    player->scheduleOnce([arrive](float) { arrive(); },
                                         CommonUtil::FrameToSec(static_cast<float>(MISSING_EFFECT_FRAMES)),
                                         "skill_effect_end");
                }
                auto* flight = engine::MoveTo::create(CommonUtil::FrameToSec(static_cast<float>(frames / 2)),
                                                      positionIn(targets[i], layer));
                player->runAction(engine::EaseIn::create(flight, FLIGHT_EASE_RATE));
            }
        },
        SKILL_STATUS_WAIT);
}

// --- 401: one gimmick on or next to the tapped cell --------------------------------------------------------

void PomuMatrix::deleteSkillTarget(PomuGimmick* gimmick, bool rocketStep)
{
    auto end = [this] { applySkillCallback(); };
    if (gimmick->isOuter() && !gimmick->isBlocking()) {
        deleteOuterGimmick(gimmick, end);
        return;
    }
    auto* rocket = rocketStep && gimmick->isRocketCandy() ? dynamic_cast<PomuGimmickRocketCandy*>(gimmick) : nullptr;
    if (rocket == nullptr || rocket->getCount() < 1) {
        deletePomuGroup(gimmick, end);
        return;
    }
    engine::RefPtr<PomuGimmickRocketCandy> keep(rocket);
    rocket->deleteGimmick(
        [this, keep, end] {
            if (keep->getCount() > 0)
                applySkillCallback();
            else
                deletePomuGroup(keep.get(), end);
        },
        0);
}

PomuCell* PomuMatrix::applySkillDeleteNeighborOne(PomuCell* target, const Continuation& done)
{
    setApplySkillCallback(done);
    std::vector<PomuGimmick*> candidates;
    if (target != nullptr) {
        if (isDeleteOneCandidate(target->getOuterGimmick()))
            candidates.push_back(target->getOuterGimmick());
        for (PomuCell* n : target->getNeighborCellList(nullptr, true)) {
            if (isDeleteOneCandidate(n->getInnerGimmick()))
                candidates.push_back(n->getInnerGimmick());
            if (isDeleteOneCandidate(n->getOuterGimmick()))
                candidates.push_back(n->getOuterGimmick());
        }
    }
    engine::RefPtr<PomuGimmick> picked(candidates.empty() ? nullptr
                                                          : candidates[pomuskill::pickIndex(candidates.size())]);
    initApplySkill(
        [this, picked](int type, int subType, int) {
            if (subType == SUBTYPE_IGNORED)
                return;
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type);
                return;
            }
            if (isSkillApplied() || picked == nullptr)
                return;
            picked->playActiveSkillAnime(401, 0, nullptr, 0, 0);
            setSkillStatus(SKILL_STATUS_APPLYING);
            CommonUtil::DelayFrame(this, [this, picked] { deleteSkillTarget(picked.get(), true); },
                                   DELETE_DELAY_FRAMES);
        },
        SKILL_STATUS_WAIT);
    if (picked != nullptr)
        setApplySkillForceFunc([this, picked] {
            // Applying before the deletion starts: a deletion that ends at once must find the skill waiting for it.
            setSkillStatus(SKILL_STATUS_APPLYING);
            deleteSkillTarget(picked.get(), false);
        });
    return picked != nullptr ? picked->getPomuCell() : nullptr;
}

// --- 402: the chocolates next to the tapped cell -----------------------------------------------------------

PomuCell* PomuMatrix::applySkillDeleteNeighborGimmickChocolate(PomuCell* target, const Continuation& done)
{
    setApplySkillCallback(done);
    std::vector<PomuBase*> targets;
    if (target != nullptr)
        for (PomuCell* n : target->getNeighborCellList(nullptr, true)) {
            PomuGimmick* g = n->getInnerGimmick();
            if (g != nullptr && GimmickInfo::isChocolateGimmick(g->getGimmickId()))
                targets.push_back(g);
        }
    auto keep = std::make_shared<std::vector<engine::RefPtr<PomuBase>>>(targets.begin(), targets.end());
    initApplySkill(
        [this, targets, keep](int type, int subType, int) {
            if (subType == SUBTYPE_IGNORED)
                return;
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type);
                return;
            }
            if (isSkillApplied() || targets.empty())
                return;
            for (PomuBase* t : targets) {
                t->setIsDeleteAllDecoFlg(true);
                t->playActiveSkillAnime(402, 0, nullptr, 0, 0);
            }
            // Applying from the apply step on, not only once the delayed deletion starts: an end step in between
            // must not hand the board back while the deletion is still to come.
            setSkillStatus(SKILL_STATUS_APPLYING);
            CommonUtil::DelayFrame(
                this,
                [this, keep] {
                    std::vector<PomuBase*> list;
                    for (const engine::RefPtr<PomuBase>& t : *keep)
                        list.push_back(t.get());
                    deletePomuGroup(list, [this] { applySkillCallback(); }, false);
                },
                DELETE_DELAY_FRAMES);
        },
        SKILL_STATUS_WAIT);
    return target;
}
