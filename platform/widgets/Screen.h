// The screen cursor shown over every window of the program, and what is drawn reaching the display.
#pragma once

enum TCursor
{
    crDefault,
    crHourGlass
};

class TScreen
{
public:
    TCursor Cursor() const;
    // The hourglass stays over every window until the default cursor is set again. It is shown at
    // once, also when a command holds the message loop.
    void SetCursor(TCursor Value);
};

// Hands what the program has drawn, and the cursor it has set, to the display now. Qt sends them
// when the message loop next runs, which a long command holds until it ends.
void FlushToDisplay();

// The one screen of the program.
TScreen* Screen();

// Shows a cursor for the life of the scope and puts back the one shown before, however the scope
// ends (an exception included).
class TCursorScope
{
public:
    explicit TCursorScope(TCursor Value) : FSaved(Screen()->Cursor()) { Screen()->SetCursor(Value); }
    ~TCursorScope() { Screen()->SetCursor(FSaved); }
    TCursorScope(const TCursorScope&) = delete;
    TCursorScope& operator=(const TCursorScope&) = delete;

private:
    TCursor FSaved;
};
