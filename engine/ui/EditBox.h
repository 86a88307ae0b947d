#pragma once
// A text field. There is no keyboard here: a tap on an enabled box starts
// editing, and the host or a test types with simulateTyping and ends with
// simulateReturn. The box keeps its text and looks; it draws nothing.

#include "engine/Node.h"
#include "engine/Types.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
}

namespace engine::ui {

class EditBox;

/// Told as editing goes on, in the order begin, text changed..., end, return.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    /// The text after each change.
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text)
    {
        (void)editBox;
        (void)text;
    }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    /// The return key ended the editing (after editBoxEditingDidEnd).
    virtual void editBoxReturn(EditBox* editBox) { (void)editBox; }
};

class EditBox : public Node {
public:
    // The numbers are fixed: callers also pass them as plain integers.
    /// Which keyboard is offered; all but ANY are single-line.
    enum class InputMode {
        ANY = 0,
        EMAIL_ADDRESS = 1,
        NUMERIC = 2,
        PHONE_NUMBER = 3,
        URL = 4,
        DECIMAL = 5,
        SINGLE_LINE = 6,
        ASCII_CAPABLE = 7, // an ASCII keyboard: other characters do not arrive
    };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        INITIAL_CAPS_WORD = 2,
        INITIAL_CAPS_SENTENCE = 3,
        INITIAL_CAPS_ALL_CHARACTERS = 4,
        LOWERCASE_ALL_CHARACTERS = 5,
    };
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4, NEXT = 5 };

    /// A box of the size (pixels) on the named background sprite frame.
    static EditBox* create(const Size& size, const std::string& backgroundName);
    /// A box of the size (pixels) on a background node (e.g. a nine-slice sprite), kept as its child.
    static EditBox* create(const Size& size, Node* background);

    /// Sets the text, cut to the maximum length; the delegate is not told.
    void setText(const std::string& text);
    [[nodiscard]] const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeHolder = text; }
    [[nodiscard]] const std::string& getPlaceHolder() const { return _placeHolder; }

    void setFontName(const std::string& name) { _fontName = name; }
    [[nodiscard]] const std::string& getFontName() const { return _fontName; }
    /// Font size in points.
    void setFontSize(int size) { _fontSize = size; }
    [[nodiscard]] int getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { _fontColor = color; }
    [[nodiscard]] const Color3B& getFontColor() const { return _fontColor; }
    void setPlaceholderFontName(const std::string& name) { _placeholderFontName = name; }
    [[nodiscard]] const std::string& getPlaceholderFontName() const { return _placeholderFontName; }
    /// Placeholder font size in points.
    void setPlaceholderFontSize(int size) { _placeholderFontSize = size; }
    [[nodiscard]] int getPlaceholderFontSize() const { return _placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { _placeholderColor = color; }
    [[nodiscard]] const Color3B& getPlaceholderFontColor() const { return _placeholderColor; }

    /// Most characters (UTF-8 code points) the text may hold; 0 or less: no limit.
    void setMaxLength(int length);
    [[nodiscard]] int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    [[nodiscard]] InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    [[nodiscard]] InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    [[nodiscard]] KeyboardReturnType getReturnType() const { return _returnType; }

    /// A disabled box shows its text and takes no touch or typing.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return _enabled; }

    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    [[nodiscard]] EditBoxDelegate* getDelegate() const { return _delegate; }

    /// The background sprite frame name given at creation (empty for a node background).
    [[nodiscard]] const std::string& getBackgroundName() const { return _backgroundName; }

    /// Starts editing (what a tap does); nothing when disabled or already editing.
    void openKeyboard();
    /// Ends editing without the return key.
    void closeKeyboard();
    [[nodiscard]] bool isEditing() const { return _editing; }

    /// Types text at the end, as the keyboard would: editing starts if needed, the
    /// input mode filters characters and the maximum length cuts. False when disabled.
    bool simulateTyping(const std::string& text);
    /// Presses the return key: editing ends and the delegate hears end, then return.
    void simulateReturn();

    void onExit() override;

protected:
    EditBox() = default;
    ~EditBox() override;
    bool initWithSize(const Size& size, const std::string& backgroundName, Node* background);

private:
    [[nodiscard]] std::string filtered(const std::string& text) const;
    [[nodiscard]] std::string limited(const std::string& text) const;

    std::string _text;
    std::string _placeHolder;
    std::string _fontName;
    int _fontSize = 20;
    Color3B _fontColor = Color3B::WHITE;
    std::string _placeholderFontName;
    int _placeholderFontSize = 20;
    Color3B _placeholderColor = Color3B::GRAY;
    int _maxLength = 0;
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    bool _enabled = true;
    bool _editing = false;
    std::string _backgroundName;
    EditBoxDelegate* _delegate = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

} // namespace engine::ui
