#include "Dialog/Event/EventListButtonDialog.h"

#include "Wnd/Map/EventButtonInfo.h"

EventListButtonDialog*
EventListButtonDialog::createWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons)
{
    auto* dialog = new EventListButtonDialog();
    if (!dialog->initWithEventButtonInfoList(buttons)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventListButtonDialog::~EventListButtonDialog() = default;

bool EventListButtonDialog::initWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons)
{
    _buttons = buttons;
    if (!BaseDialog::init())
        return false;
    updateListData();
    return true;
}

void EventListButtonDialog::updateListData()
{
    _selected = nullptr;
    _rows.clear();
    if (!_buttons)
        return;
    for (const EventButtonInfo* button : *_buttons) {
        if (!button || button->getType() == EventButtonInfo::RETURN || button->getType() == EventButtonInfo::EVENT_LIST)
            continue;
        _rows.push_back(std::make_unique<EventButtonInfo>(*button));
    }
}

void EventListButtonDialog::tableCellTouched(size_t row)
{
    if (!isTapable() || row >= _rows.size())
        return;
    _selected = _rows[row].get();
    close(E_RESULT_OK);
}

void EventListButtonDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_more_close", E_RESULT_OK});
}
