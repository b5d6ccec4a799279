#pragma once
// The wait cursor for commands that can take a while. The program is single-threaded: while a
// command runs nothing else is drawn, so the cursor is the one sign that it is working.
//
//     void TForm1::Button3Click() {
//         ...questions first...
//         const lintaro::BusyCursor busy;
//         ...the long part...
//     }
//
// The cursor comes back when the command ends, by return or by exception, so the general error
// report never shows under a wait cursor. Nested BusyCursors are fine.

namespace lintaro {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The normal arrow while a dialog waits for the user in the middle of a busy command; does
// nothing when no command is busy.
class NormalCursorWhileAsking {
public:
    NormalCursorWhileAsking();
    ~NormalCursorWhileAsking();
    NormalCursorWhileAsking(const NormalCursorWhileAsking&) = delete;
    NormalCursorWhileAsking& operator=(const NormalCursorWhileAsking&) = delete;

private:
    bool pushed_ = false;
};

} // namespace lintaro
