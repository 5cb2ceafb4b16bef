// The standard controls: labels, edit boxes, memo, combo box, buttons, group box, panel and bevel.
#pragma once

#include "Controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

class TForm;

// Sized to its caption. A right-aligned label keeps its right edge when the caption changes.
class TLabel : public QLabel, public TControl
{
public:
    explicit TLabel(QWidget* Parent);

    UnicodeString Caption() const;
    void SetCaption(const UnicodeString& Value);
    void SetRightAligned(bool Value);

    // A click with the left button.
    TNotifyEvent OnClick;

protected:
    void changeEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void AutoSize();

    bool FRightAligned = false;
};

// A one-line edit box.
//
// Setting Text from code raises OnChange as typing does, and only when the text really changes.
// Every typed character passes OnKeyPress first (Backspace as 8, Ctrl+A to Ctrl+Z as 1 to 26, Enter
// as 13 when the form has no default button); Enter presses the form's default button. MaxLength
// limits typing and pasting; text set from code is taken whole. OnExit runs when the focus moves to
// another control, not when the window loses the focus to another one.
class TEdit : public QLineEdit, public TControl
{
public:
    explicit TEdit(QWidget* Parent);

    UnicodeString Text() const;
    void SetText(const UnicodeString& Value);
    void Clear() { SetText(UnicodeString()); }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; } // 0: no limit
    // 0-based caret position, or start of the selection.
    int SelStart() const;
    int SelLength() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    // Inserts what fits under MaxLength in place of the selection.
    void InsertLimited(QString Text);
    void Paste(QClipboard::Mode Mode);
    bool Filter(char16_t& Key);

    int FMaxLength = 0;
};

// A multi-line text area whose Text has CR LF between its lines, as the program writes and saves it.
// Tab moves the focus on; it types no tab character. Lines wrap at word boundaries, but a line holding
// a run of more than 10 000 characters with no word boundary wraps anywhere.
class TMemo : public QPlainTextEdit, public TControl
{
public:
    explicit TMemo(QWidget* Parent);

    UnicodeString Text() const;
    void SetText(const UnicodeString& Value);
    void Clear() { SetText(UnicodeString()); }

    // The edit commands, on the selection and the clipboard's text.
    bool CanUndo() const;
    void Undo();
    // Characters selected (0 when the caret stands alone).
    int SelLength() const;
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void ClearSelection();
    void SelectAll();

    // The lines as the text area shows them: a line that word wrap breaks counts as several. An empty
    // last line (after a final line break) does not count.
    std::vector<UnicodeString> ShownLines() const;

protected:
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
};

// A drop-down list the user can only pick from. Setting ItemIndex from code raises no OnChange, and
// an index outside the list leaves no item selected (-1). OnChange follows the user's picks only.
class TComboBox : public QComboBox, public TControl
{
public:
    explicit TComboBox(QWidget* Parent);

    void AddItem(const UnicodeString& Item);
    int Count() const { return count(); }
    UnicodeString Item(int Index) const;
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Value);
    UnicodeString Text() const;
    // Rows shown at most when the list is open.
    void SetDropDownCount(int Rows) { setMaxVisibleItems(Rows); }

    TNotifyEvent OnChange;

protected:
    void changeEvent(QEvent* Event) override;
};

class TButton : public QPushButton, public TControl
{
public:
    explicit TButton(QWidget* Parent);

    UnicodeString Caption() const;
    void SetCaption(const UnicodeString& Value);
    // The form's default button is pressed by Enter in the form's edit boxes.
    void SetDefault(bool Value);
    // Presses the button from code.
    void Click();
    // Esc anywhere in the button's form presses it.
    void SetCancel(bool Value);

    // Given to the button's form when the button is pressed, before OnClick runs (0: none).
    int ModalResult = 0;
    TNotifyEvent OnClick;
};

enum class TButtonLayout
{
    GlyphLeft,
    GlyphRight
};

// A button with a picture beside its caption, the two centred together with Spacing pixels between them.
class TBitBtn : public TButton
{
public:
    explicit TBitBtn(QWidget* Parent);

    void SetGlyph(const QIcon& Value);
    void SetLayout(TButtonLayout Value);
    void SetSpacing(int Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QIcon FGlyph;
    TButtonLayout FLayout = TButtonLayout::GlyphLeft;
    int FSpacing = 4;
};

class TGroupBox : public QGroupBox, public TControl
{
public:
    explicit TGroupBox(QWidget* Parent);

    void SetCaption(const UnicodeString& Value);
};

enum class TBevelCut
{
    None,
    Lowered,
    Raised
};

// A plain container framed by an outer and an inner bevel; its client area lies inside them.
class TPanel : public QFrame, public TControl
{
public:
    explicit TPanel(QWidget* Parent);

    void SetBevels(TBevelCut Outer, TBevelCut Inner);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TBevelCut FOuter = TBevelCut::Raised;
    TBevelCut FInner = TBevelCut::None;
};

enum class TBevelShape
{
    TopLine, // an etched line along the top of its area
    Frame    // an etched frame around its area
};

class TBevel : public QWidget, public TControl
{
public:
    explicit TBevel(QWidget* Parent);

    void SetShape(TBevelShape Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TBevelShape FShape = TBevelShape::TopLine;
};
