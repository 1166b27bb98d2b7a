// The game's own help: a window that shows the help's pages in the game's
// language, read from the program's resources (assets.h), so that it opens
// with nothing installed and needs no program of the desktop's.
//
// There is one help window at a time. F1 and the ？ button open it on the
// page that fits where the player is (ShowHelpPage); asked again while it is
// open, it turns to that page and comes to the front. It belongs to the
// window it was asked from, so that it is not blocked while a modal dialog
// is open; when that dialog goes, it passes to the window below. Closed, it
// is gone, and the next F1 makes a new one.
//
// Links between the pages stay in the window; a link to anywhere else (http,
// mail) goes to the desktop's browser, never into the window, and a link to
// anything the game cannot show goes nowhere. Back, Forward and Contents
// buttons, Alt+Left and Alt+Right, and Esc to close. Where the desktop has a
// program for the compiled help document (help.h), a button opens the
// document there too; without one the button is not shown, and nothing asks
// the desktop when there is no document.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "ui/media/game_language.h"

class QPushButton;

namespace nuboteru {

class HelpShell;

enum class HelpPage { kContents, kRules, kTable, kButtons, kOptions, kRecords };

// The page's file: "index.html", "rules.html", ...
QString HelpPageFile(HelpPage page);
// The page in the program's resources in `language`:
// qrc:/help/index.html, qrc:/help/en/index.html, ...
QUrl HelpPageUrl(HelpPage page, GameLanguage language = CurrentLanguage());

// Where a link of a help page leads, resolved against the page it is on.
enum class LinkPlace {
    kPage,     // a page or a part of one in the program's resources: shown in the window
    kOutside,  // http, https or mailto: the desktop's browser or mail program
    kNowhere,  // anything else (a file, a program): not followed
};
LinkPlace PlaceOfLink(const QUrl& link);

// Where the help window finds the compiled document and asks the desktop
// about it: the card table sets its shell and folders (HelpFolders) while it
// is there. Without them the window offers no document.
void SetHelpDocument(HelpShell* shell, const QStringList& folders);
// The table goes: its shell is no longer asked (if it is still the one set).
void ForgetHelpDocument(const HelpShell* shell);

// A text browser that reads the help's pages as UTF-8 whatever code page
// they declare (the Japanese ones say Shift_JIS, the code page of the
// compiled document), and shows a page it cannot read as a short page that
// says what to do.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HelpBrowser(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // A window of `owner` (nullptr: a window of its own), sized like a
    // dialog of the table `owner` shows. It opens on no page.
    explicit HelpWindow(QWidget* owner);

    // Turns to `page` in the game's language.
    void ShowPage(HelpPage page);
    // Becomes a window of `owner`, where it stays when `owner` is hidden
    // or goes: it then passes to the window `owner` belongs to.
    void Adopt(QWidget* owner);

    HelpBrowser* browser() const { return browser_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FollowLink(const QUrl& link);
    // Shows the button for the compiled document once the desktop has said
    // it has a program for it.
    void OfferDocument();
    void OpenDocument();

    HelpBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* contents_;
    QPushButton* document_;
    QPointer<QWidget> owner_;
};

// Opens the help window on `page` for the player at `from` (a widget of the
// table or of a dialog): made if there is none, else turned to `page` and
// raised. Returns it.
HelpWindow* ShowHelpPage(QWidget* from, HelpPage page);
// The help window, or nullptr when none is open.
HelpWindow* OpenHelpWindow();

}  // namespace nuboteru
