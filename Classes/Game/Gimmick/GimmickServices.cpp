/*
 * Keeps one shared set of replaceable hooks, each filled with a default at construction so that it
 * can be called straight away. The defaults that take a done callback run it at once, so a flow
 * waiting for it goes on.
 */
#include "Game/Gimmick/GimmickServices.h"

GimmickServices& GimmickServices::getInstance()
{
    static GimmickServices* instance = new GimmickServices();
    return *instance;
}

GimmickServices::GimmickServices() { reset(); }

void GimmickServices::reset()
{
    getLastEventId = [] { return std::string(); };

    getEffectLayer = []() -> engine::Node* { return nullptr; };
    getGimmickChangeableCell = [](PomuCell*) -> PomuCell* { return nullptr; };
    replaceGimmick = [](PomuCell*, int) {};
    isAddableGimmickJelly = [](PomuCell*) { return false; };
    addGimmickJelly = [](PomuCell*, int, std::function<void()> done) {
        if (done)
            done();
    };
    addGimmickSconeSmall = [](PomuCell*, std::function<void()> done) {
        if (done)
            done();
    };
}
