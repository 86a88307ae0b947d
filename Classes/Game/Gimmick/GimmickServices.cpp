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
    getMissionPhase = [] { return 1; };

    getJuiceGimmickId = [](int id) { return id == 1511 ? 1513 : id == 4602 ? 4601 : -1; };
    currentNumberMacaron = 1;
    currentNumberJelly = 1;
    numberJellyCounted = false;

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

void GimmickServices::countUpCurrentNumberMacaron(int number)
{
    if (number == currentNumberMacaron)
        currentNumberMacaron = number + 1;
}

void GimmickServices::countUpCurrentNumberJelly(int number)
{
    if (numberJellyCounted || number != currentNumberJelly)
        return;
    numberJellyCounted = true;
    currentNumberJelly = number + 1;
}
