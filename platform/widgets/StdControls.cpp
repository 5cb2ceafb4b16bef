#include "StdControls.h"

#include "Forms.h"
#include "QtText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <optional>

namespace
{
// The character a key gives as typed text, or 0 for keys that only move, delete or switch focus.
char16_t TypedCharacter(const QKeyEvent* Event)
{
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    const int Key = Event->key();
    // Ctrl+letter is a control character; the text Qt reports for it differs between platforms.
    if (Modifiers & Qt::ControlModifier)
        return !(Modifiers & Qt::AltModifier) && Key >= Qt::Key_A && Key <= Qt::Key_Z
                   ? static_cast<char16_t>(Key - Qt::Key_A + 1)
                   : 0;
    if (Key == Qt::Key_Backspace)
        return 8;
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        return 13;
    if (Key == Qt::Key_Escape)
        return 27;
    const QString Text = Event->text();
    if (!Text.isEmpty() && Text[0].unicode() >= 0x20 && Text[0].unicode() != 0x7F)
        return Text[0].unicode();
    return 0;
}

bool IsEnterKey(const QKeyEvent* Event)
{
    return (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
           (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void DrawBevel(QPainter& Painter, const QRect& Box, TBevelCut Cut, const QPalette& Palette)
{
    if (Cut == TBevelCut::None)
        return;
    const QColor Light = Palette.color(QPalette::Light);
    const QColor Dark = Palette.color(QPalette::Dark);
    Painter.setPen(Cut == TBevelCut::Raised ? Light : Dark);
    Painter.drawLine(Box.topLeft(), Box.topRight());
    Painter.drawLine(Box.topLeft(), Box.bottomLeft());
    Painter.setPen(Cut == TBevelCut::Raised ? Dark : Light);
    Painter.drawLine(Box.bottomLeft(), Box.bottomRight());
    Painter.drawLine(Box.topRight(), Box.bottomRight());
}
} // namespace

// ---- TLabel

TLabel::TLabel(QWidget* Parent) : QLabel(Parent), TControl(this)
{
    setTextFormat(Qt::PlainText);
}

UnicodeString TLabel::Caption() const
{
    return FromQString(text());
}

void TLabel::SetCaption(const UnicodeString& Value)
{
    setText(ToQString(Value));
    AutoSize();
}

void TLabel::SetRightAligned(bool Value)
{
    FRightAligned = Value;
    setAlignment((Value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void TLabel::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        AutoSize();
}

void TLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    QLabel::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
        RaiseEvent(OnClick, this);
}

void TLabel::AutoSize()
{
    const QSize Size = sizeHint();
    const QRect Old = geometry();
    const int Left = FRightAligned ? Old.x() + Old.width() - Size.width() : Old.x();
    setGeometry(Left, Old.y(), Size.width(), Size.height());
}

// ---- TEdit

TEdit::TEdit(QWidget* Parent) : QLineEdit(Parent), TControl(this)
{
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] { RaiseEvent(OnChange, this); });
}

UnicodeString TEdit::Text() const
{
    return FromQString(text());
}

void TEdit::SetText(const UnicodeString& Value)
{
    setText(ToQString(Value));
}

int TEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TEdit::SelLength() const
{
    return static_cast<int>(selectedText().size());
}

bool TEdit::Filter(char16_t& Key)
{
    if (OnKeyPress)
        RunEvent([this, &Key] { OnKeyPress(this, Key); });
    return Key != 0;
}

void TEdit::InsertLimited(QString Text)
{
    if (FMaxLength > 0)
    {
        const qsizetype Room = FMaxLength - (text().size() - selectedText().size());
        Text.truncate(std::max<qsizetype>(Room, 0));
    }
    if (!Text.isEmpty() || hasSelectedText())
        insert(Text);
}

void TEdit::Paste(QClipboard::Mode Mode)
{
    if (isReadOnly())
        return;
    QString Text = QApplication::clipboard()->text(Mode);
    // A one-line box takes the first line of what is pasted.
    const qsizetype Break = Text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (Break >= 0)
        Text.truncate(Break);
    InsertLimited(Text);
}

void TEdit::keyPressEvent(QKeyEvent* Event)
{
    if (IsEnterKey(Event))
        if (TForm* Form = dynamic_cast<TForm*>(window()))
            if (TButton* Default = Form->DefaultButton(); Default && Default->CanFocus())
            {
                Default->Click();
                return;
            }

    const char16_t Typed = TypedCharacter(Event);
    char16_t Key = Typed;
    if (Typed != 0 && !Filter(Key))
        return;
    if (Key != Typed)
    {
        if (Key >= 0x20)
            InsertLimited(QString(QChar(Key)));
        return;
    }
    if (Event->matches(QKeySequence::Paste))
    {
        Paste(QClipboard::Clipboard);
        return;
    }
    if (Typed >= 0x20 && FMaxLength > 0 && !Event->text().isEmpty())
    {
        InsertLimited(Event->text());
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* Event)
{
    // Text composed by an input method is typed text: it passes the key filter character by character.
    if (Event->commitString().isEmpty() || !Event->preeditString().isEmpty())
    {
        QLineEdit::inputMethodEvent(Event);
        return;
    }
    QString Taken;
    for (const QChar Ch : Event->commitString())
    {
        char16_t Key = Ch.unicode();
        if (Filter(Key) && Key >= 0x20)
            Taken += QChar(Key);
    }
    InsertLimited(Taken);
    Event->accept();
}

void TEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    if (Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason)
        RaiseEvent(OnExit, this);
}

void TEdit::contextMenuEvent(QContextMenuEvent* Event)
{
    QMenu* Menu = createStandardContextMenu();
    // The menu's paste goes through the length limit too; the item is known by its caption.
    const QString PasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* Action : Menu->actions())
        if (Action->text().startsWith(PasteCaption))
        {
            disconnect(Action, &QAction::triggered, nullptr, nullptr);
            connect(Action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(Event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection())
    {
        deselect();
        Paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(Event);
}

// ---- TMemo

namespace
{
// Blocks and runs longer than this many characters are laid out apart.
constexpr int LongText = 10'000;

// Whether Text holds a run of more than LongText characters where no line may break.
bool HasLongRun(const QString& Text)
{
    QTextBoundaryFinder Breaks(QTextBoundaryFinder::Line, Text);
    for (int Last = 0, Next = Breaks.toNextBoundary(); Next >= 0; Last = Next, Next = Breaks.toNextBoundary())
        if (Next - Last > LongText)
            return true;
    return false;
}

// The text option a block is laid out with, from the document's own; a long block is also set to keep
// its shaped text, which Qt would otherwise build again for the whole block at each paint. A long block
// gets the direction Qt would find in its text, which Qt would otherwise seek again through the block
// at each caret move and blink. Word wrap measures the whole rest of a run without a break opportunity
// again for each screen line it makes of the run, time that grows with the square of the run: a block
// holding a long run is wrapped anywhere instead. A block that is one such run comes out the same,
// since word wrap breaks every line of it anywhere too.
QTextOption BlockOption(const QTextBlock& Block, QTextOption Option)
{
    if (!Block.isValid() || Block.length() <= LongText)
        return Option;
    Block.layout()->setCacheEnabled(true);
    const QString Text = Block.text();
    if (Option.textDirection() == Qt::LayoutDirectionAuto)
        Option.setTextDirection(Text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    if (Option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere && HasLongRun(Text))
        Option.setWrapMode(QTextOption::WrapAnywhere);
    return Option;
}

// Qt's plain-text layout, each block laid out with its BlockOption.
class TMemoLayout final : public QPlainTextDocumentLayout
{
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    // Qt lays a block out here when it has no lines yet.
    QRectF blockBoundingRect(const QTextBlock& Block) const override
    {
        QRectF Rect;
        const auto Bounds = [&] { Rect = QPlainTextDocumentLayout::blockBoundingRect(Block); };
        if (Block.isValid() && Block.layout()->lineCount() == 0)
            LayOut(Block, Bounds);
        else
            Bounds();
        return Rect;
    }

protected:
    // Qt lays out at once the block a change lies in.
    void documentChanged(int From, int CharsRemoved, int CharsAdded) override
    {
        if (FSettingOption)
            return;
        LayOut(document()->findBlock(From),
               [&] { QPlainTextDocumentLayout::documentChanged(From, CharsRemoved, CharsAdded); });
    }

private:
    // Runs Work, which may lay the block out, with the block's option in the document, where Qt's block
    // layout reads it. Work may come back here for other blocks.
    template <class TWork> void LayOut(const QTextBlock& Block, const TWork& Work) const
    {
        const QTextOption Set = document()->defaultTextOption();
        const QTextOption Own = FOwnOption.value_or(Set);
        const QTextOption Option = BlockOption(Block, Own);
        if (Option.wrapMode() == Set.wrapMode() && Option.textDirection() == Set.textDirection())
            return Work();
        const std::optional<QTextOption> Outer = FOwnOption;
        FOwnOption = Own;
        SetOption(Option);
        Work();
        SetOption(Set);
        FOwnOption = Outer;
    }

    // Setting the document's option lays out every block again, but not while it is set here.
    void SetOption(const QTextOption& Option) const
    {
        FSettingOption = true;
        document()->setDefaultTextOption(Option);
        FSettingOption = false;
    }

    // The document's own option while a block's option is set.
    mutable std::optional<QTextOption> FOwnOption;
    mutable bool FSettingOption = false;
};
} // namespace

TMemo::TMemo(QWidget* Parent) : QPlainTextEdit(Parent), TControl(this)
{
    auto* Document = new QTextDocument(this);
    auto* Layout = new TMemoLayout(Document);
    // As Qt's own document for the text area has it.
    Layout->setPaintDevice(viewport());
    Document->setDocumentLayout(Layout);
    Document->setDefaultFont(font());
    setDocument(Document);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on to the next control, as in every other control of the form.
    setTabChangesFocus(true);
}

UnicodeString TMemo::Text() const
{
    // The raw text keeps no-break spaces (the plain text turns them into blanks) and separates lines
    // by U+2029.
    QString Text = document()->toRawText();
    Text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return FromQString(Text);
}

void TMemo::SetText(const UnicodeString& Value)
{
    setPlainText(ToQString(Value));
}

bool TMemo::CanUndo() const
{
    return document()->isUndoAvailable();
}

void TMemo::Undo()
{
    undo();
}

int TMemo::SelLength() const
{
    const QTextCursor Cursor = textCursor();
    return Cursor.selectionEnd() - Cursor.selectionStart();
}

void TMemo::CutToClipboard()
{
    cut();
}

void TMemo::CopyToClipboard()
{
    copy();
}

void TMemo::PasteFromClipboard()
{
    paste();
}

void TMemo::ClearSelection()
{
    // Through the edit's own cursor, so that Undo brings the text back.
    textCursor().removeSelectedText();
}

void TMemo::SelectAll()
{
    selectAll();
}

void TMemo::changeEvent(QEvent* Event)
{
    QPlainTextEdit::changeEvent(Event);
    // Under a style sheet the text's viewport holds a palette of its own from the first showing on: a
    // colour set later must be handed on to it.
    if (Event->type() == QEvent::PaletteChange)
        viewport()->setPalette(palette());
}

void TMemo::keyPressEvent(QKeyEvent* Event)
{
    // Shift+Enter would put a line separator (U+2028) inside the line: it breaks the line as Enter does,
    // so that the text holds the lines the screen shows.
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Enter && Event->modifiers().testFlag(Qt::ShiftModifier))
    {
        QKeyEvent Unshifted(Event->type(), Event->key(), Event->modifiers() & ~Qt::ShiftModifier, Event->text(),
                            Event->isAutoRepeat(), static_cast<quint16>(Event->count()));
        QPlainTextEdit::keyPressEvent(&Unshifted);
        Event->setAccepted(Unshifted.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(Event);
}

std::vector<UnicodeString> TMemo::ShownLines() const
{
    std::vector<UnicodeString> Lines;
    const auto* Layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    for (QTextBlock Block = document()->begin(); Block.isValid(); Block = Block.next())
    {
        // Blocks out of sight may not be laid out yet; the bounds lay them out as the text area does.
        if (Layout)
            Layout->blockBoundingRect(Block);
        const QString Text = Block.text();
        const QTextLayout* Wrapped = Block.layout();
        if (!Wrapped || Wrapped->lineCount() == 0)
        {
            Lines.push_back(FromQString(Text));
            continue;
        }
        for (int Index = 0; Index < Wrapped->lineCount(); ++Index)
        {
            const QTextLine Line = Wrapped->lineAt(Index);
            Lines.push_back(FromQString(Text.mid(Line.textStart(), Line.textLength())));
        }
    }
    if (!Lines.empty() && Lines.back().IsEmpty())
        Lines.pop_back();
    return Lines;
}

// ---- TComboBox

TComboBox::TComboBox(QWidget* Parent) : QComboBox(Parent), TControl(this)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this] { RaiseEvent(OnChange, this); });
}

void TComboBox::AddItem(const UnicodeString& Item)
{
    // Adding to an empty list would select the first item.
    const QSignalBlocker Blocker(this);
    const int Index = currentIndex();
    addItem(ToQString(Item));
    setCurrentIndex(Index);
}

void TComboBox::changeEvent(QEvent* Event)
{
    QComboBox::changeEvent(Event);
    // Under a style sheet the open list and its background inherit nothing of the box: the box's font
    // and colours are given to them here.
    if (Event->type() == QEvent::FontChange)
        view()->setFont(font());
    else if (Event->type() == QEvent::PaletteChange)
        for (QWidget* List : {static_cast<QWidget*>(view()), view()->viewport()})
            List->setPalette(palette());
}

UnicodeString TComboBox::Item(int Index) const
{
    return FromQString(itemText(Index));
}

void TComboBox::SetItemIndex(int Value)
{
    const QSignalBlocker Blocker(this);
    setCurrentIndex(Value >= 0 && Value < count() ? Value : -1);
}

UnicodeString TComboBox::Text() const
{
    return FromQString(currentText());
}

// ---- TButton, TBitBtn

TButton::TButton(QWidget* Parent) : QPushButton(Parent), TControl(this)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this,
            [this]
            {
                TForm* Form = dynamic_cast<TForm*>(window());
                if (!Form)
                {
                    RaiseEvent(OnClick, this);
                    return;
                }
                Form->RunButtonHandler(
                    [this, Form]
                    {
                        if (ModalResult != 0)
                            Form->SetModalResult(ModalResult);
                        if (OnClick)
                            OnClick(this);
                    });
            });
}

UnicodeString TButton::Caption() const
{
    return FromQString(text());
}

void TButton::SetCaption(const UnicodeString& Value)
{
    setText(ToQString(Value));
}

void TButton::SetDefault(bool Value)
{
    setDefault(Value);
    if (TForm* Form = dynamic_cast<TForm*>(window()))
    {
        if (Value)
            Form->SetDefaultButton(this);
        else if (Form->DefaultButton() == this)
            Form->SetDefaultButton(nullptr);
    }
}

void TButton::Click()
{
    click();
}

void TButton::SetCancel(bool Value)
{
    if (TForm* Form = dynamic_cast<TForm*>(window()))
    {
        if (Value)
            Form->SetCancelButton(this);
        else if (Form->CancelButton() == this)
            Form->SetCancelButton(nullptr);
    }
}

TBitBtn::TBitBtn(QWidget* Parent) : TButton(Parent)
{
}

void TBitBtn::SetGlyph(const QIcon& Value)
{
    FGlyph = Value;
    update();
}

void TBitBtn::SetLayout(TButtonLayout Value)
{
    FLayout = Value;
    update();
}

void TBitBtn::SetSpacing(int Value)
{
    FSpacing = Value;
    update();
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QStylePainter Painter(this);
    QStyleOptionButton Option;
    initStyleOption(&Option);
    Option.text.clear();
    Option.icon = QIcon();
    Painter.drawControl(QStyle::CE_PushButton, Option);

    const QString Caption = text();
    const int TextWidth = fontMetrics().horizontalAdvance(QString(Caption).remove(QLatin1Char('&')));
    const QSize GlyphSize(16, 16);
    const bool HasGlyph = !FGlyph.isNull();
    const int Total = TextWidth + (HasGlyph ? GlyphSize.width() + FSpacing : 0);
    const int Shift = isDown() ? 1 : 0;
    int X = (width() - Total) / 2 + Shift;
    const QPixmap Picture = FGlyph.pixmap(GlyphSize, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const int GlyphTop = (height() - GlyphSize.height()) / 2 + Shift;
    if (HasGlyph && FLayout == TButtonLayout::GlyphLeft)
    {
        Painter.drawPixmap(X, GlyphTop, Picture);
        X += GlyphSize.width() + FSpacing;
    }
    Painter.drawItemText(QRect(X, Shift, TextWidth + 1, height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), Caption,
                         QPalette::ButtonText);
    if (HasGlyph && FLayout == TButtonLayout::GlyphRight)
        Painter.drawPixmap(X + TextWidth + FSpacing, GlyphTop, Picture);
}

// ---- TGroupBox, TPanel, TBevel

TGroupBox::TGroupBox(QWidget* Parent) : QGroupBox(Parent), TControl(this)
{
}

void TGroupBox::SetCaption(const UnicodeString& Value)
{
    setTitle(ToQString(Value));
}

TPanel::TPanel(QWidget* Parent) : QFrame(Parent), TControl(this)
{
    setFrameShape(QFrame::NoFrame);
    SetBevels(TBevelCut::Raised, TBevelCut::None);
}

void TPanel::SetBevels(TBevelCut Outer, TBevelCut Inner)
{
    FOuter = Outer;
    FInner = Inner;
    const int Width = (Outer != TBevelCut::None ? 1 : 0) + (Inner != TBevelCut::None ? 1 : 0);
    setContentsMargins(Width, Width, Width, Width);
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    QRect Edge = rect().adjusted(0, 0, -1, -1);
    DrawBevel(Painter, Edge, FOuter, palette());
    if (FOuter != TBevelCut::None)
        Edge.adjust(1, 1, -1, -1);
    DrawBevel(Painter, Edge, FInner, palette());
}

TBevel::TBevel(QWidget* Parent) : QWidget(Parent), TControl(this)
{
}

void TBevel::SetShape(TBevelShape Value)
{
    FShape = Value;
    update();
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    if (FShape == TBevelShape::Frame)
    {
        Painter.setPen(palette().color(QPalette::Dark));
        Painter.drawRect(0, 0, width() - 2, height() - 2);
        Painter.setPen(palette().color(QPalette::Light));
        Painter.drawRect(1, 1, width() - 2, height() - 2);
        return;
    }
    Painter.setPen(palette().color(QPalette::Dark));
    Painter.drawLine(0, 0, width() - 1, 0);
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawLine(0, 1, width() - 1, 1);
}
