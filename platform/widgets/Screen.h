// The screen cursor shown over every window of the program.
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
    // The hourglass stays over every window until the default cursor is set again.
    void SetCursor(TCursor Value);
};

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
