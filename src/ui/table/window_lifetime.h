// The window's side of a game kept across a restart: the end of the session
// and SIGTERM close the window the normal way, without a question, so the
// game stays kept for the next start.
#pragma once

namespace nuboteru {

class MainWindow;

// From now on a SIGTERM, a SIGHUP (the terminal that started the game went
// away) or the session manager's end of the session ends the game through
// window.EndWithoutQuestions(). A signal handler may do next to nothing, so
// it only writes a byte to a pipe; the window's thread reads it in its
// event loop and closes the window there.
void EndOnSessionEnd(MainWindow& window);

}  // namespace nuboteru
