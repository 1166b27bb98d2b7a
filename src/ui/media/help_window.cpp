/*
 * Shows the game's help pages from the program's resources in a single help window and offers the
 * compiled document beside them. A file-local HelpDesk holds the shell and folders from
 * SetHelpDocument and a guarded pointer to the one window. ShowHelpPage creates or re-parents that
 * window, then points it at a page. HelpBrowser reads only qrc pages under /help/ and shows an
 * error page for anything else. HelpWindow routes clicked links itself and shows the HTML Help
 * button only after the shell reports a handler.
 */
#include "ui/media/help_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include "assets.h"
#include "ui/media/help.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"

namespace nuboteru {

namespace {

// The window's client area and its text at the table's own size; both grow
// with the table's scale.
constexpr QSize kClientSize{640, 520};
// Pixel sizes at scale 1: at a table scale of 1.5 the buttons get 18 px and the pages 21 px.
constexpr int kButtonPixels = 12;
constexpr int kPagePixels = 14;

// What the window needs to offer the compiled document, and the one window.
struct HelpDesk {
    HelpShell* shell = nullptr;
    QStringList folders;
    // Guarded, so a window deleted on close leaves null and the next ShowHelpPage builds a new
    // one.
    QPointer<HelpWindow> window;
};

HelpDesk& Desk() {
    static HelpDesk desk;
    return desk;
}

// The page in the program's resources that `url` names, ":/help/...".
QString ResourcePath(const QUrl& url) {
    // Keeps only the path: qrc:/help/rules.html becomes :/help/rules.html, the form QFile opens
    // from the resources.
    return QLatin1Char(':') + url.path();
}

// The help window's title, and its message boxes'.
QString HelpTitle() {
    return QCoreApplication::translate("HelpWindow", "新ヌボテル ヘルプ");
}

// What the window shows for a page it cannot read.
QString MissingPage(const QUrl& url) {
    const QString title = HelpTitle();
    //: A help page that the program does not hold; %1 is its file name.
    const QString text = QCoreApplication::translate("HelpWindow",
                                                     "ヘルプのページ「%1」を表示できません。\n"
                                                     "ゲームをｲﾝｽﾄｰﾙし直してください。");
    // Escaped after arg so that characters in the file name show as text; newlines become <br>
    // because the text goes into HTML.
    const QString said =
        text.arg(url.fileName()).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral(
               "<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p>"
               "</body></html>")
        .arg(title.toHtmlEscaped(), said);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    // Room for the words and a margin either side, in any language.
    const QFontMetrics metrics(parent->font());
    // Example: text 80 px wide in a font 16 px high gives a minimum width of 80 + 2 × 16 = 112 px.
    button->setMinimumWidth(metrics.horizontalAdvance(text) + 2 * metrics.height());
    return button;
}

}  // namespace

QString HelpPageFile(HelpPage page) {
    switch (page) {
        case HelpPage::kContents:
            return QStringLiteral("index.html");
        case HelpPage::kRules:
            return QStringLiteral("rules.html");
        case HelpPage::kTable:
            return QStringLiteral("table.html");
        case HelpPage::kButtons:
            return QStringLiteral("buttons.html");
        case HelpPage::kOptions:
            return QStringLiteral("options.html");
        case HelpPage::kRecords:
            return QStringLiteral("records.html");
    }
    return QStringLiteral("index.html");
}

QUrl HelpPageUrl(HelpPage page, GameLanguage language) {
    return QUrl(QStringLiteral("qrc") +
                assets::helpPagePath(LanguageWord(language), HelpPageFile(page)));
}

LinkPlace PlaceOfLink(const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    // Only resource pages under /help/ count as pages; other qrc paths, file links and unknown
    // schemes are kNowhere and are ignored.
    if (scheme == QLatin1String("qrc")) {
        return link.path().startsWith(QLatin1String("/help/")) ? LinkPlace::kPage
                                                               : LinkPlace::kNowhere;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        return LinkPlace::kOutside;
    }
    return LinkPlace::kNowhere;
}

void SetHelpDocument(HelpShell* shell, const QStringList& folders) {
    Desk().shell = shell;
    Desk().folders = folders;
}

void ForgetHelpDocument(const HelpShell* shell) {
    // Clears only when the forgotten shell is the registered one, so a newer shell set after it
    // stays; windows read the desk afresh each time.
    if (Desk().shell == shell) {
        SetHelpDocument(nullptr, {});
    }
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("txtHELP"));
    // The window follows the links itself: a page here, the rest outside.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::HtmlResource) {
        return QTextBrowser::loadResource(type, name);
    }
    // A relative name is resolved against the current page; anything not a /help/ resource, or not
    // openable, yields the missing page instead of an empty view.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    QFile file(ResourcePath(url));
    if (PlaceOfLink(url) != LinkPlace::kPage || !file.open(QIODevice::ReadOnly)) {
        return MissingPage(url);
    }
    return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmHELP"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(HelpTitle());
    const qreal scale = TableScaleShownBy(owner);
    setFont(GameFont(qRound(kButtonPixels * scale)));

    browser_ = new HelpBrowser(this);
    QFont text = browser_->font();
    text.setPixelSize(qRound(kPagePixels * scale));
    browser_->setFont(text);
    //: The help window's buttons, each with its tip: the page seen before,
    //: the page seen after going back, the contents page.
    back_ = MakeButton(this, "cmdBACK", QCoreApplication::translate("HelpWindow", "戻る"),
                       QCoreApplication::translate("HelpWindow", "前のページ（Alt+←）"));
    forward_ = MakeButton(this, "cmdFORWARD", QCoreApplication::translate("HelpWindow", "進む"),
                          QCoreApplication::translate("HelpWindow", "次のページ（Alt+→）"));
    contents_ = MakeButton(this, "cmdCONTENTS", QCoreApplication::translate("HelpWindow", "目次"),
                           QCoreApplication::translate("HelpWindow", "ヘルプの目次"));
    //: Shown where the desktop has a viewer for the compiled help document.
    document_ = MakeButton(this, "cmdHTMLHELP",
                           QCoreApplication::translate("HelpWindow", "HTML Help で開く"),
                           QCoreApplication::translate(
                               "HelpWindow", "同じヘルプをﾃﾞｽｸﾄｯﾌﾟのHTML Helpﾋﾞｭｰｱで開きます"));
    // Start disabled; backwardAvailable and forwardAvailable enable them once the history has
    // entries.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    document_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    buttons->addWidget(document_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, [this] { ShowPage(HelpPage::kContents); });
    connect(document_, &QPushButton::clicked, this, &HelpWindow::OpenDocument);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    // Each shortcut is a child of the window, so it acts while the window is active.
    const auto key = [this](QKeySequence keys, auto act) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, act);
    };
    key(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { browser_->backward(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { browser_->forward(); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });

    // As large beside the table as at the table's own size, whole on the
    // screen, over the middle of the owner's window.
    QSize size = kClientSize * scale;
    if (const QScreen* screen = ScreenOf(owner)) {
        // Example: at scale 2 the wanted 1280×1040 on an available 1920×1040 is bounded to
        // 1280×936, 90% of the height.
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    }
    // When PlaceOverOwner gives no place, the window starts at the origin.
    setGeometry(QRect(PlaceOverOwner(owner, size).value_or(QPoint()), size));
    Adopt(owner);
    // Asked once per new window; a reused window keeps its button as it was.
    OfferDocument();
}

void HelpWindow::ShowPage(HelpPage page) {
    browser_->setSource(HelpPageUrl(page), QTextDocument::HtmlResource);
}

void HelpWindow::Adopt(QWidget* owner) {
    // Nothing to do when asked to own itself, or when owner and parent already match.
    if (owner == this || (owner_ == owner && parentWidget() == owner)) {
        return;
    }
    if (owner_ != nullptr) {
        owner_->removeEventFilter(this);
    }
    // setParent hides a widget, so visibility and position are saved and restored around it;
    // passing windowFlags keeps it a separate window.
    if (parentWidget() != owner) {
        // A new parent hides the window: it comes back where it was.
        const bool shown = isVisible();
        const QPoint place = pos();
        setParent(owner, windowFlags());
        move(place);
        if (shown) {
            show();
        }
    }
    owner_ = owner;
    if (owner != nullptr) {
        owner->installEventFilter(this);
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // A dialog it belongs to closes: it stays open, over the window below.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous() &&
        owner_->parentWidget() != nullptr) {
        // Only a hide by the program, of an owner that has a parent, moves the window: the
        // top-level window below becomes its owner and is watched instead. A spontaneous hide,
        // such as minimizing, does not move it.
        Adopt(owner_->parentWidget()->window());
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::FollowLink(const QUrl& link) {
    // Resolved the same way as in loadResource, so a relative link and the page it loads agree.
    const QUrl url = link.isRelative() ? browser_->source().resolved(link) : link;
    switch (PlaceOfLink(url)) {
        case LinkPlace::kPage:
            browser_->setSource(url, QTextDocument::HtmlResource);
            break;
        case LinkPlace::kOutside:
            // http, https and mailto go to the desktop's handler; the window's history is
            // unchanged.
            QDesktopServices::openUrl(url);
            break;
        case LinkPlace::kNowhere:
            break;
    }
}

void HelpWindow::OfferDocument() {
    HelpShell* shell = Desk().shell;
    // FindHelpDocument also tells refused files on stderr, so opening the window can print that
    // before the button is ever pressed.
    if (shell == nullptr || !FindHelpDocument(Desk().folders)) {
        return;  // nothing to open: the desktop is not asked
    }
    shell->AskDefaultHandler(kHelpMimeType,
                             [self = QPointer<HelpWindow>(this)](const QString& handler) {
                                 // The window may have closed before the answer came; the guarded
                                 // pointer is then null.
                                 if (self != nullptr && !handler.isEmpty()) {
                                     self->document_->show();
                                 }
                             });
}

void HelpWindow::OpenDocument() {
    if (Desk().shell != nullptr) {
        // The window is the parent, so a failure box sits over it, and is skipped if it has closed
        // meanwhile.
        OpenHelp(this, *Desk().shell, Desk().folders);
    }
}

HelpWindow* ShowHelpPage(QWidget* from, HelpPage page) {
    // The owner is the top-level window of the asking widget; a null `from` gives an unowned
    // window.
    QWidget* owner = from != nullptr ? from->window() : nullptr;
    QPointer<HelpWindow>& window = Desk().window;
    if (window == nullptr) {
        window = new HelpWindow(owner);
    } else if (owner != window) {
        window->Adopt(owner);
    }
    window->ShowPage(page);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow* OpenHelpWindow() {
    // Null when no help window has been made, or the last one was closed and deleted.
    return Desk().window;
}

}  // namespace nuboteru
