/*
 * A text field whose keyboard is only a state: opening and closing flip _editing and tell the
 * delegate, if there is one. A touch that begins and ends inside the box opens it, as does
 * simulated typing. Typed text passes through filtered and then limited before it reaches _text,
 * whereas setText applies the length limit alone. The box holds its own reference to the touch
 * listener from initWithSize to the destructor.
 */
#include "engine/ui/EditBox.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Event.h"

#include <vector>

namespace engine::ui {

namespace {

bool isContinuationByte(unsigned char c)
{
    // Continuation bytes have 10 as their top two bits: 0xA9 masked gives 0x80, while the lead
    // byte 0xC3 gives 0xC0.
    return (c & 0xC0) == 0x80;
}

// Splits UTF-8 text into code points; stray continuation bytes stay with the character before them.
std::vector<std::string> codePoints(const std::string& text)
{
    std::vector<std::string> out;
    for (char c : text) {
        // A continuation byte at the very start has no character to join, so it opens an entry of
        // its own.
        if (!out.empty() && isContinuationByte(static_cast<unsigned char>(c)))
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

bool accepts(EditBox::InputMode mode, const std::string& character)
{
    // Anything outside ASCII is decided here by mode alone, so the switch below sees a single
    // ASCII byte.
    if (character.size() != 1 || static_cast<unsigned char>(character[0]) >= 0x80)
        return mode != EditBox::InputMode::NUMERIC && mode != EditBox::InputMode::DECIMAL &&
               mode != EditBox::InputMode::PHONE_NUMBER && mode != EditBox::InputMode::ASCII_CAPABLE;
    const char c = character[0];
    const bool digit = c >= '0' && c <= '9';
    switch (mode) {
    case EditBox::InputMode::ANY: return true;
    case EditBox::InputMode::NUMERIC: return digit;
    case EditBox::InputMode::DECIMAL: return digit || c == '.';
    case EditBox::InputMode::PHONE_NUMBER: return digit || c == '+' || c == '*' || c == '#';
    // The remaining modes, ASCII_CAPABLE among them, refuse line breaks only; ANY is the one mode
    // that lets those in.
    default: return c != '\n' && c != '\r';
    }
}

} // namespace

EditBox* EditBox::create(const Size& size, const std::string& backgroundName)
{
    auto* box = new EditBox();
    if (!box->initWithSize(size, backgroundName, nullptr)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox* EditBox::create(const Size& size, Node* background)
{
    auto* box = new EditBox();
    if (!box->initWithSize(size, std::string(), background)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox::~EditBox()
{
    if (!_touchListener)
        return;
    // The director may be gone before the box at shutdown; the box's own reference is released
    // either way.
    if (Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

bool EditBox::initWithSize(const Size& size, const std::string& backgroundName, Node* background)
{
    setContentSize(size);
    _backgroundName = backgroundName;
    if (background) {
        background->setContentSize(size);
        // With anchor and position both at the origin, the resized background covers exactly the
        // box's content area.
        background->setAnchorPoint(Vec2(0.0f, 0.0f));
        background->setPosition(Vec2(0.0f, 0.0f));
        addChild(background, -1);
    }
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!_enabled || !isRunning() || !isVisible())
            return false;
        const Vec2 local = convertToNodeSpace(touch->getLocation());
        const Size& box = getContentSize();
        return local.x >= 0.0f && local.y >= 0.0f && local.x <= box.width && local.y <= box.height;
    };
    // The release is tested again, so sliding off the box before lifting opens nothing. A box
    // disabled in between is turned away by openKeyboard.
    _touchListener->onTouchEnded = [this](Touch* touch, Event*) {
        const Vec2 local = convertToNodeSpace(touch->getLocation());
        const Size& box = getContentSize();
        if (local.x >= 0.0f && local.y >= 0.0f && local.x <= box.width && local.y <= box.height)
            openKeyboard();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

std::string EditBox::filtered(const std::string& text) const
{
    std::string out;
    for (const std::string& character : codePoints(text)) {
        if (accepts(_inputMode, character))
            out += character;
    }
    return out;
}

// Counts code points, not bytes, so a character is never cut in half: a limit of 2 turns the four
// bytes of "aéb" into the three of "aé". A limit of 0 or less means none.
std::string EditBox::limited(const std::string& text) const
{
    if (_maxLength <= 0)
        return text;
    std::string out;
    int count = 0;
    for (const std::string& character : codePoints(text)) {
        if (count == _maxLength)
            break;
        out += character;
        ++count;
    }
    return out;
}

// The input mode is not applied and the delegate is not told, even during editing.
void EditBox::setText(const std::string& text)
{
    _text = limited(text);
}

void EditBox::setMaxLength(int length)
{
    _maxLength = length;
    // A lower limit cuts the held text at once, without telling the delegate; raising it later
    // brings nothing back.
    _text = limited(_text);
}

void EditBox::setEnabled(bool enabled)
{
    if (!enabled && _editing)
        closeKeyboard();
    _enabled = enabled;
}

void EditBox::openKeyboard()
{
    if (!_enabled || _editing)
        return;
    // Set before the delegate is called, so a call to openKeyboard from inside it returns at once
    // instead of recursing.
    _editing = true;
    if (_delegate)
        _delegate->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard()
{
    if (!_editing)
        return;
    _editing = false;
    if (_delegate)
        _delegate->editBoxEditingDidEnd(this);
}

bool EditBox::simulateTyping(const std::string& text)
{
    if (!_enabled)
        return false;
    openKeyboard();
    // The limit covers old and new text together: with NUMERIC, a limit of 5 and "abc" held,
    // typing "1x23" is filtered to "123" and ends as "abc12".
    const std::string typed = limited(_text + filtered(text));
    // Typing that was wholly refused or cut off still returns true, but the delegate hears of no
    // change.
    if (typed == _text)
        return true;
    _text = typed;
    if (_delegate)
        _delegate->editBoxTextChanged(this, _text);
    return true;
}

void EditBox::simulateReturn()
{
    if (!_editing)
        return;
    // Closing first means the delegate gets editBoxEditingDidEnd before editBoxReturn, with
    // editing already over.
    closeKeyboard();
    if (_delegate)
        _delegate->editBoxReturn(this);
}

void EditBox::onExit()
{
    // Leaving the screen hides the keyboard.
    closeKeyboard();
    Node::onExit();
}

} // namespace engine::ui
