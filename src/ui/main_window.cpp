/*
 * Builds the game's main window, with every control on a table widget laid out at the design size
 * kClient and scaled to fit the window. An EventPlayer runs the engine's steps and hands each
 * TableEvent back to Show through the window's TableView base; user actions reach the engine
 * through player_->Command. Questions and modal dialogs run between player_->Hold() and
 * player_->Release(), so nothing is played behind them. The window size and the four-colour choice
 * live in QSettings, and the game settings are loaded at construction.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <type_traits>

#include "assets.h"
#include "store/records.h"
#include "store/settings_files.h"
#include "ui/about_form.h"
#include "ui/classic_style.h"
#include "ui/controls.h"
#include "ui/declaration_form.h"
#include "ui/dialog_messages.h"
#include "ui/game_font.h"
#include "ui/options_form.h"
#include "ui/records_form.h"

namespace nuboteru {

namespace {

// The window size is written on a confirmed close and read when no scale is asked; the four-colour
// flag is only read.
const QString kWindowSizeKey = QStringLiteral("window/size");
const QString kFourColourKey = QStringLiteral("cards/fourColour");
const QString kSaveQuestion = QStringLiteral("現在のゲーム情報を保存しますか。");
// Our own credits over the card back: the game, its licence, its year.
const QString kCredits[] = {QStringLiteral("新ヌボテル"), QStringLiteral("GPL-3.0"),
                            QStringLiteral("2026")};

// QString::fromStdString reads the engine's texts as UTF-8.
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A place among a bordered panel's children, given in its inner area.
QRect Inside(const QRect& place, layout::Border border) {
    // Children sit on the panel's outer rectangle, so an inner place moves right and down by the
    // border width.
    const int edge = layout::BorderWidth(border);
    return place.translated(edge, edge);
}

}  // namespace

void PrepareGameLook() {
    InstallGameFace();
    // setStyle takes ownership of the style object.
    QApplication::setStyle(new ClassicButtonStyle);  // the application owns it
    QApplication::setFont(GameFont(layout::kSmallFont));
}

// engine_ is given *random_, which holds only if random_ is declared before engine_ in the class.
// Four colours are used if the setup asks for them or the saved setting is on.
MainWindow::MainWindow(WindowSetup setup)
    : random_(std::move(setup.random)),
      dataDir_(std::move(setup.dataDir)),
      engine_(*random_),
      art_(devicePixelRatioF(),
           setup.fourColour || QSettings().value(kFourColourKey, false).toBool()),
      helpShell_(setup.helpShell ? std::move(setup.helpShell)
                                 : std::make_unique<DesktopHelpShell>()) {
    using namespace layout;
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(kGameTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(kClient);
    SetBack(this, kWindowBack);
    setFont(GameFont(kSmallFont));
    // As large as asked, or as the user left it; centred on the screen.
    QSize size = kClient;
    // An asked scale wins over the remembered size: a tableScale of 2 opens the window at kClient
    // converted at scale 2.
    if (setup.tableScale > 0) {
        requestedScale_ = setup.tableScale;
        size = ToPixels(QRect(QPoint(), kClient), setup.tableScale).size();
    } else {
        const QSize remembered = QSettings().value(kWindowSizeKey).toSize();
        if (remembered.isValid()) {
            size = remembered;
        }
    }
    // The table keeps its aspect, centred in the window; every control lies on it.
    table_ = new QWidget(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setGeometry(QRect(QPoint(), kClient));
    SetBack(table_, kWindowBack);
    // Made at the scale it opens with: nothing is laid out or painted twice.
    ScaleTable(table_, ScaleFor(size.expandedTo(kClient)));
    // Kept so that FitTable can tell when the window has moved to a screen with another pixel
    // ratio.
    laidOutRatio_ = devicePixelRatioF();
    QWidget* const table = table_;

    // Made from the back to the front, so that later ones lie over earlier.
    MakeLabel(table, QStringLiteral("Label3"), kFieldHeadingPlace, QStringLiteral("場のカード"),
              {.back = kFieldHeadingBack, .text = qRgb(0xFF, 0xFF, 0xFF)});
    // The menus come first so that everything built after them lies over them, until menus_[0] is
    // raised.
    BuildMenus();  // picMENU(1) lies at the back; picMENU(0) is raised below
    score_ = std::make_unique<ScoreTable>(table);
    stock_ = std::make_unique<StockArea>(table);
    BuildRightColumn();
    for (Player p : {1, 2, 3, 4}) {
        // rows_ is indexed by player less one: rows_[0] is player 1, the only row with a pass
        // button.
        rows_[p - 1] = std::make_unique<HandRow>(table, p, art_);
    }
    marker_ = new PictureBox(table, QStringLiteral("picSPACE0"), QRect(kMarkerHome, kMarkerSize),
                             Border::kSunken, kMarkerBack, assets::turnMarkerPath());
    banner_ =
        MakePanel(table, QStringLiteral("picCHANGE"), kBannerPlace, qRgb(0xF0, 0xF0, 0xF0), true);
    bannerText_ =
        MakeLabel(banner_, QStringLiteral("lblCHANGE"), Inside(kBannerTextPlace, Border::kSingle),
                  {}, {.back = kBannerBack, .border = false});
    banner_->hide();
    autoplay_ = MakeCheck(table, QStringLiteral("chkAUTOPLAY"), kAutoplayPlace,
                          QStringLiteral("ｵｰﾄﾌﾟﾚｲ"), kWindowBack);
    help_ = MakeButton(table, QStringLiteral("cmdHELP"), kHelpPlace, QStringLiteral("?"), kHelpBack,
                       QStringLiteral("ヘルプを表示"));
    flight_ = std::make_unique<Flight>(table, art_);
    BuildPanel();
    // Raised last, so the start and end panel lies over every control made after it.
    menus_[0]->raise();

    TableView& view = *this;
    // The player sees the window only through its TableView base, and every table event it plays
    // comes back through Show.
    player_ = std::make_unique<EventPlayer>(engine_, view, *flight_, this);
    player_->SetTimeScale(setup.timeScale);
    player_->SetAsker(AskDeclarationDialog);

    connect(start_, &QPushButton::clicked, this, &MainWindow::OnStart);
    connect(end_, &QPushButton::clicked, this, &QWidget::close);
    connect(cont_, &QPushButton::clicked, this, &MainWindow::OnCont);
    connect(stop_, &QPushButton::clicked, this, &MainWindow::OnStop);
    connect(go_, &QPushButton::clicked, this, &MainWindow::OnGo);
    connect(rows_[0]->pass(), &QPushButton::clicked, this, &MainWindow::OnPass);
    connect(rows_[0]->box(), &PictureBox::Pressed, this, &MainWindow::OnRowPressed);
    connect(autoplay_, &QCheckBox::toggled, this, &MainWindow::OnAutoplay);
    connect(sameCard_, &QCheckBox::toggled, this, &MainWindow::OnSameCard);
    // These two ticks set the engine directly, without going through player_->Command.
    connect(redo_, &QCheckBox::toggled, this, [this](bool on) { engine_.SetRedo(on); });
    connect(keepLeader_, &QCheckBox::toggled, this, [this](bool on) { engine_.SetKeepLeader(on); });
    connect(score_->save(), &QPushButton::clicked, this, &MainWindow::OnSave);
    connect(score_->option(), &QPushButton::clicked, this, &MainWindow::OnOptions);
    connect(score_->load(), &QPushButton::clicked, this, &MainWindow::OnLoadRecord);
    connect(help_, &QPushButton::clicked, this, &MainWindow::OnHelp);
    for (PictureBox* eight : eight_) {
        connect(eight, &PictureBox::Pressed, this, &MainWindow::OnAbout);
    }

    // Settings and names as the last session left them.
    LoadedSettings loaded = LoadSettings(NamesSource::kHistory, session_.namesLine, dataDir_);
    // The load error is kept, not shown: ReportStartupProblems shows it once the window can ask.
    startupProblem_ = loaded.error;
    engine_.ApplySettings(loaded.settings);
    // Names are shown through Command so that the events they produce are played on the table.
    player_->Command([&] { engine_.ShowPlayerNames(loaded.names); });

    // The resize triggers resizeEvent, which fits and, if needed, rescales the table for this
    // size.
    resize(size.expandedTo(kClient));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildRightColumn() {
    using namespace layout;
    // eight_[1] is made before eight_[0], so the card back with the credits lies over the declared
    // card until ShowDeclaredCard raises it.
    eight_[1] = new PictureBox(table_, QStringLiteral("picEIGHT1"), kEightPlace, Border::kNone,
                               kWindowBack);
    eight_[0] = new PictureBox(table_, QStringLiteral("picEIGHT0"), kEightPlace, Border::kNone,
                               kWindowBack);
    eight_[0]->ShowCard(art_, kCardBack);
    // The box calls this whenever it needs its picture again, for example after a rescale.
    eight_[0]->SetRedraw([this] { eight_[0]->ShowCard(art_, kCardBack); });
    for (int i = 0; i < 3; ++i) {
        for (bool shadow : {true, false}) {
            // Each credit is made twice: a white copy offset by kCreditShadow first, then the
            // coloured text over it, so the white copy shows as a shadow.
            const QPoint at = kCreditPlaces[i] + (shadow ? kCreditShadow : QPoint());
            QLabel* credit = MakeLabel(eight_[0],
                                       shadow ? QStringLiteral("lblCREDITSHADOW%1").arg(i)
                                              : QStringLiteral("lblCREDIT%1").arg(i),
                                       QRect(at, QSize(1, 1)), kCredits[i],
                                       {.text = shadow ? qRgb(0xFF, 0xFF, 0xFF) : kCreditText,
                                        .border = false,
                                        .transparent = true,
                                        .align = Qt::AlignLeft});
            FitToText(credit);
            // A click on a caption is a click on the card under it.
            credit->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    for (PictureBox* eight : eight_) {
        eight->SetTakesClicks(true);
    }
    field_ =
        new PictureBox(table_, QStringLiteral("picBA"), kFieldPlace, Border::kSunken, kFieldBack);
    field_->SetRedraw([this] {
        // A value of 0 means no card has been shown yet, so there is nothing to paint again.
        if (fieldShown_ != 0) {
            field_->ShowCard(art_, fieldShown_);
        }
    });
    eight_[1]->SetRedraw([this] {
        if (declaredShown_ != 0) {
            eight_[1]->ShowCard(art_, declaredShown_);
        }
    });
}

void MainWindow::BuildMenus() {
    using namespace layout;
    // Made in the order 1, 0, so menus_[0] lies over menus_[1].
    for (int i : {1, 0}) {
        menus_[i] =
            MakePanel(table_, QStringLiteral("picMENU%1").arg(i), kMenuPlace, kWindowBack, false);
    }
    start_ = MakeButton(menus_[0], QStringLiteral("cmdSTART"), kMenuLeftPlace,
                        QStringLiteral("ｹﾞｰﾑ開始"), kStartBack);
    end_ = MakeButton(menus_[0], QStringLiteral("cmdEND"), kMenuRightPlace, QStringLiteral("終了"),
                      kEndBack);
    cont_ = MakeButton(menus_[1], QStringLiteral("cmdCONT"), kMenuLeftPlace, QStringLiteral("継続"),
                       kContBack);
    stop_ = MakeButton(menus_[1], QStringLiteral("cmdSTOP"), kMenuRightPlace,
                       QStringLiteral("中断"), kStopBack);
    // Only the panel in front is seen.
    menus_[1]->hide();
}

void MainWindow::BuildPanel() {
    using namespace layout;
    panel_[0] =
        MakePanel(table_, QStringLiteral("picCONT0"), kPanelShadowPlace, kPanelShadowBack, false);
    panel_[1] = MakePanel(table_, QStringLiteral("picCONT1"), kPanelPlace, kPanelBack, true);
    QWidget* panel = panel_[1];
    MakeLabel(
        panel, QStringLiteral("lblBAR"), Inside(kPanelBarPlace, Border::kSingle),
        QStringLiteral("継続方法"),
        {.back = kPanelBarBack, .text = kPanelBarText, .border = false, .align = Qt::AlignLeft});
    sameCard_ =
        MakeCheck(panel, QStringLiteral("chkSAMECARD"), Inside(kSameCardPlace, Border::kSingle),
                  QStringLiteral("今と同じ配列のｶｰﾄﾞを使う"), kPanelBack);
    redo_ = MakeCheck(panel, QStringLiteral("chkREDO"), Inside(kRedoPlace, Border::kSingle),
                      QStringLiteral("今の得点に重ね書きする"), kPanelBack);
    keepLeader_ =
        MakeCheck(panel, QStringLiteral("chkOYA"), Inside(kKeepLeaderPlace, Border::kSingle),
                  QStringLiteral("親も変えない"), kPanelBack);
    // Both start disabled; the engine turns them on through Enable events.
    redo_->setEnabled(false);
    keepLeader_->setEnabled(false);
    go_ = MakeButton(panel, QStringLiteral("cmdGO"), Inside(kGoPlace, Border::kSingle),
                     QStringLiteral("次のｹﾞｰﾑ"), kGoBack);
    panel_[0]->hide();
    panel_[1]->hide();
}

// --- The table at any size ---

qreal MainWindow::ScaleFor(QSize window) const {
    using layout::kClient;
    // The scale asked for at the start, while the window has its size;
    // otherwise the largest at which the table fits.
    if (requestedScale_ > 0 &&
        window == layout::ToPixels(QRect(QPoint(), kClient), requestedScale_).size()) {
        // The asked scale holds only while the window has exactly the size it gave, and any resize
        // falls back to the fitted scale.
        return requestedScale_;
    }
    // The smaller ratio of the two sides, never below 1: a window 1.5 times kClient's width and 2
    // times its height gives 1.5, and one smaller than kClient gives 1.
    return std::max(1.0, std::min(static_cast<qreal>(window.width()) / kClient.width(),
                                  static_cast<qreal>(window.height()) / kClient.height()));
}

void MainWindow::FitTable() {
    const qreal scale = ScaleFor(size());
    const QSize size = layout::ToPixels(QRect(QPoint(), layout::kClient), scale).size();
    // Spare width or height is split evenly, which keeps the table centred.
    table_->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    const qreal ratio = devicePixelRatioF();
    // The table is laid out and painted again only when the scale or the screen's pixel ratio has
    // changed, not on every resize.
    if (scale != TableScaleOf(table_) || ratio != laidOutRatio_) {
        laidOutRatio_ = ratio;
        ScaleTable(table_, scale);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitTable();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The screen watch and the paint filter are set up on the first show only.
    if (!watchingScreen_) {
        watchingScreen_ = true;
        // Pictures of another screen's pixel ratio are painted again.
        if (QWindow* window = windowHandle()) {
            connect(window, &QWindow::screenChanged, this, [this] { FitTable(); });
        }
        // The icon's pictures (and the image plugins Qt loads to read
        // them) wait until the table has been painted once.
        table_->installEventFilter(this);
    }
    FitTable();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::Paint) {
        // The filter is removed on the first paint, so the icon is set once; the zero-delay timer
        // sets it after this paint has been handled.
        table_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { setWindowIcon(assets::appIcon()); });
    }
    return QWidget::eventFilter(watched, event);
}

// --- What the events show ---

void MainWindow::MarkTurn(Player p) {
    // Player 0 moves the marker off to kMarkerAway.
    if (p == 0) {
        MoveInTable(marker_, layout::kMarkerAway);
        return;
    }
    // Just below the player's name label, over the row's left margin.
    const QRect row = layout::RowPlace(p);
    // The row's top plus the height of the name label, both in table coordinates, puts the marker
    // just under the name.
    MoveInTable(marker_, {row.x(), row.y() + TablePlace(rows_[p - 1]->name()).height()});
}

void MainWindow::Show(const TableEvent& event) {
    // Each event type has its own branch, and types with no branch do nothing here.
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, Message>) {
                rows_[e.player - 1]->SetMessage(e.shown, FromUtf8(e.text));
            } else if constexpr (std::is_same_v<E, Call>) {
                rows_[e.player - 1]->SetCall(e.shown, FromUtf8(e.text));
            } else if constexpr (std::is_same_v<E, ScoreLabel>) {
                rows_[e.player - 1]->SetScore(e.shown, FromUtf8(e.text));
            } else if constexpr (std::is_same_v<E, PaintHand>) {
                rows_[e.player - 1]->PaintHand(e.pictures);
            } else if constexpr (std::is_same_v<E, FlyToField>) {
                rows_[e.player - 1]->PaintWithGap(e.rowPictures);
            } else if constexpr (std::is_same_v<E, FieldCard>) {
                // The field is painted only when its card changes.
                if (e.card != fieldShown_) {
                    fieldShown_ = e.card;
                    field_->ShowCard(art_, e.card);
                }
            } else if constexpr (std::is_same_v<E, ShowDeclaredCard>) {
                declaredShown_ = e.card;
                eight_[1]->ShowCard(art_, e.card);
                eight_[1]->raise();
                // declaredInFront_ lets CoverDeclaredCard raise the card back only when the
                // declared card is actually in front.
                declaredInFront_ = true;
            } else if constexpr (std::is_same_v<E, CoverDeclaredCard>) {
                if (std::exchange(declaredInFront_, false)) {
                    eight_[0]->raise();
                }
            } else if constexpr (std::is_same_v<E, Banner>) {
                // A hide for a banner that is already hidden changes nothing, not even its text.
                if (!e.shown && !banner_->isVisibleTo(this)) {
                    return;  // every turn step hides it again
                }
                bannerText_->setText(FromUtf8(e.text));
                banner_->setVisible(e.shown);
                if (e.shown) {
                    banner_->raise();
                }
            } else if constexpr (std::is_same_v<E, StockPile>) {
                stock_->Show(e.cardsLeft);
            } else if constexpr (std::is_same_v<E, StockText>) {
                stock_->SetText(FromUtf8(e.text));
            } else if constexpr (std::is_same_v<E, ScoreCell>) {
                score_->SetCell(e.index, FromUtf8(e.text));
            } else if constexpr (std::is_same_v<E, GameHeading>) {
                score_->SetGameRed(e.game, e.red);
            } else if constexpr (std::is_same_v<E, NameHeading>) {
                score_->SetHeading(e.player, FromUtf8(e.text));
            } else if constexpr (std::is_same_v<E, WinnerHeading>) {
                score_->SetWinner(e.player, e.winner);
            } else if constexpr (std::is_same_v<E, RowName>) {
                rows_[e.player - 1]->SetName(FromUtf8(e.text));
            } else if constexpr (std::is_same_v<E, TurnMarker>) {
                MarkTurn(e.player);
            } else if constexpr (std::is_same_v<E, MenuInFront>) {
                // kStartEnd puts menus_[0] in front; every other menu puts menus_[1] in front.
                const int front = e.menu == Menu::kStartEnd ? 0 : 1;
                menus_[front]->show();
                menus_[front]->raise();
                menus_[1 - front]->hide();
            } else if constexpr (std::is_same_v<E, Enable>) {
                switch (e.control) {
                    case Control::kCont:
                        cont_->setEnabled(e.enabled);
                        break;
                    case Control::kStop:
                        stop_->setEnabled(e.enabled);
                        break;
                    case Control::kScoreFrame:
                        score_->SetFrameEnabled(e.enabled);
                        break;
                    case Control::kDataSave:
                        score_->SetSaveEnabled(e.enabled);
                        break;
                    case Control::kRedo:
                        redo_->setEnabled(e.enabled);
                        break;
                    case Control::kKeepLeader:
                        keepLeader_->setEnabled(e.enabled);
                        break;
                }
            } else if constexpr (std::is_same_v<E, Offer>) {
                PictureBox* row = rows_[0]->box();
                // The pass button shows only while the offer is open and passing is allowed.
                rows_[0]->pass()->setVisible(e.open && e.pass);
                // The cursor is changed only when the row starts or stops taking clicks.
                if (row->takesClicks() != e.open) {
                    row->SetTakesClicks(e.open);
                    if (e.open) {
                        row->setCursor(Qt::UpArrowCursor);
                    } else {
                        row->unsetCursor();
                    }
                }
            } else if constexpr (std::is_same_v<E, ContinuationPanel>) {
                panel_[0]->setVisible(e.shown);
                panel_[1]->setVisible(e.shown);
            } else if constexpr (std::is_same_v<E, SameCardTick>) {
                // The blocker keeps the toggled signal from sending the engine's own state back
                // through OnSameCard.
                const QSignalBlocker quiet(sameCard_);
                sameCard_->setChecked(e.ticked);
            } else if constexpr (std::is_same_v<E, FrameCaption>) {
                score_->SetCaption(FromUtf8(e.text));
            }
            // Sounds, pauses, flights and the declaration belong to the player.
        },
        event);
}

// --- Questions ---

QMessageBox::StandardButton MainWindow::Ask(const QString& text, const QString& title,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::Icon icon) {
    // Hold keeps the player still while the box is open; Release lets it go on.
    player_->Hold();
    const QMessageBox::StandardButton answer = AskBox(this, icon, title, text, buttons);
    player_->Release();
    return answer;
}

void MainWindow::ReportStartupProblems() {
    if (!startupProblem_) {
        return;
    }
    // Cleared by the exchange, so the problem is shown only once.
    const FileError problem = *std::exchange(startupProblem_, std::nullopt);
    Ask(QStringLiteral("%1 を読み込めませんでした。\n%2\n設定は既定の値で始めます。")
            .arg(FromUtf8(problem.file), FromUtf8(problem.reason)),
        kGameTitle, QMessageBox::Ok, QMessageBox::Warning);
}

bool MainWindow::SaveMatch() {
    bool saved = false;
    player_->Hold();
    // The save runs as a command so that the events it causes are played; its result comes out
    // through the captured flag.
    player_->Command([&] { saved = SaveScoreTable(this, engine_, session_, dataDir_); });
    player_->Release();
    return saved;
}

// --- The user's actions ---

void MainWindow::OnStart() {
    // A start never runs inside a step still being played.
    if (!player_->Idle() || engine_.GameRunning()) {
        return;
    }
    // On Yes a failed save stops the start; on No the game starts without saving.
    if (!engine_.saved() &&
        Ask(kSaveQuestion, QStringLiteral("新規ｹﾞｰﾑ"), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Warning) == QMessageBox::Yes &&
        !SaveMatch()) {
        return;  // the failed save has been shown; nothing starts
    }
    player_->Command([this] { engine_.StartMatch(); }, true);
}

void MainWindow::OnCont() {
    player_->Command([this] { engine_.Continue(); });
}

void MainWindow::OnStop() {
    if (Ask(QStringLiteral("ｹﾞｰﾑを中断しますか。"), QStringLiteral("ｹﾞｰﾑ中断"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Information) == QMessageBox::Yes) {
        // Only the request is made here; the player ends the game at a point it chooses.
        player_->RequestStop();
    }
}

void MainWindow::OnGo() {
    if (!player_->Idle() || engine_.GameRunning()) {
        return;
    }
    player_->Command([this] { engine_.NextGame(); }, true);
}

void MainWindow::OnPass() {
    if (player_->Idle()) {
        player_->Command([this] { engine_.Pass(); });
    }
}

void MainWindow::OnRowPressed(QPointF at) {
    // The row acts only while the offer is open and nothing is being played.
    if (player_->Idle() && rows_[0]->box()->takesClicks()) {
        player_->Command([&] { engine_.ClickRow(at.x()); });
    }
}

void MainWindow::OnAutoplay(bool on) {
    player_->Command([&] { engine_.SetAutoplay(on); });
}

void MainWindow::OnSameCard(bool ticked) {
    player_->Command([&] { engine_.SetSameCard(ticked); });
}

void MainWindow::OnSave() {
    SaveMatch();
}

// The dialogs below are modal: each is open between player_->Hold() and
// player_->Release(), as Ask() does, so that no event, pause, flight or turn
// step goes on behind it.

void MainWindow::OnOptions() {
    player_->Hold();
    // The dialog's settings and names are applied after Release, through Command, so their events
    // are played.
    const LoadedSettings loaded = RunOptionsDialog(this, engine_.headings(), session_, dataDir_);
    player_->Release();
    player_->Command([&] {
        engine_.ApplySettings(loaded.settings);
        engine_.ShowPlayerNames(loaded.names);
    });
}

void MainWindow::OnLoadRecord() {
    player_->Hold();
    // ResumeRecordFlow gets the same score-table save as SaveMatch, which it may run inside this
    // held command.
    player_->Command([this] {
        ResumeRecordFlow(
            this, engine_, session_,
            [this] { return SaveScoreTable(this, engine_, session_, dataDir_); }, dataDir_);
    });
    player_->Release();
}

void MainWindow::OnHelp() {
    player_->Hold();
    OpenHelp(this, *helpShell_, QString::fromStdString(dataDir_.string()));
    player_->Release();
}

void MainWindow::OnAbout() {
    player_->Hold();
    ShowAbout(this);
    player_->Release();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A second close after a confirmed one is accepted without asking again.
    if (closeConfirmed_) {
        event->accept();
        return;
    }
    bool close = false;
    if (!engine_.saved()) {
        // Yes saves first, No closes without saving, and Cancel or any other answer keeps the
        // window open.
        switch (Ask(kSaveQuestion, QStringLiteral("終了確認"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QMessageBox::Warning)) {
            case QMessageBox::Yes:
                close = SaveMatch();  // a failed save keeps the window open
                break;
            case QMessageBox::No:
                close = true;
                break;
            default:
                break;
        }
    } else {
        close =
            Ask(QStringLiteral("終了しますか。"), QStringLiteral("終了確認"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Information) == QMessageBox::Yes;
    }
    if (close) {
        closeConfirmed_ = true;
        // The size is the user's to keep, in the user's config, never in Option.txt.
        QSettings().setValue(kWindowSizeKey, isMaximized() ? normalGeometry().size() : size());
        // Nothing more is played: the program ends with the window.
        player_->Hold();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace nuboteru
