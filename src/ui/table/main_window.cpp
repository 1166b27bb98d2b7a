#include "ui/table/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>

#include "assets.h"
#include "store/records.h"
#include "store/settings_files.h"
#include "store/stats.h"
#include "ui/access/announcer.h"
#include "ui/access/card_focus.h"
#include "ui/access/play_log.h"
#include "ui/access/table_access.h"
#include "ui/access/table_keys.h"
#include "ui/dialogs/about_form.h"
#include "ui/dialogs/declaration_form.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/dialogs/options_form.h"
#include "ui/dialogs/records_form.h"
#include "ui/dialogs/stats_form.h"
#include "ui/media/game_language.h"
#include "ui/media/help_window.h"
#include "ui/table/classic_style.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"
#include "ui/table/table_views.h"
#include "ui/table/table_widgets.h"
#include "ui/table/table_words.h"
#include "ui/table/utf8.h"
#include "ui/table/window_size.h"

namespace nuboteru {

namespace {

const QString kWindowSizeKey = QStringLiteral("window/size");

// Asked before a new match and before the window closes while the match
// shown has not been saved.
QString SaveQuestion() {
    return QCoreApplication::translate("Table", "現在のゲーム情報を保存しますか。");
}

// Our own credits over the card back: the game, its licence, its year.
std::array<QString, 3> Credits() {
    //: The game's name on the plate over the card back, 54 pixels wide at 10 pixels
    return {QCoreApplication::translate("Table", "新ヌボテル"), QStringLiteral("GPL-3.0"),
            QStringLiteral("2026")};
}

// Whether `a` lies over its sibling `b`: later children are drawn on top.
bool InFront(const QWidget* a, const QWidget* b) {
    for (const QObject* sibling : a->parentWidget()->children()) {
        if (sibling == a || sibling == b) {
            return sibling == b;  // b comes first, so a lies over it
        }
    }
    return false;
}

// Each seat's strong player looks ahead on a stream of its own.
Match::StrongSeeds SystemSeeds() {
    Match::StrongSeeds seeds{};
    for (std::uint64_t& seed : seeds) {
        seed = QRandomGenerator::system()->generate64();
    }
    return seeds;
}

// A place among a bordered panel's children, given in its inner area.
QRect Inside(const QRect& place, layout::Border border) {
    const int edge = layout::BorderWidth(border);
    return place.translated(edge, edge);
}

}  // namespace

void PrepareGameLook() {
    InstallGameFace();
    QApplication::setStyle(new ClassicButtonStyle);  // the application owns it
    QApplication::setFont(GameFont(layout::kSmallFont));
}

MainWindow::MainWindow(WindowSetup setup)
    : random_(std::move(setup.random)),
      dataDir_(std::move(setup.dataDir)),
      match_(*random_, dataDir_, setup.strongSeeds.value_or(SystemSeeds())),
      extra_(ExtraSettings::Load()),
      art_(devicePixelRatioF(), setup.fourColour || extra_.fourColour),
      helpShell_(setup.helpShell ? std::move(setup.helpShell)
                                 : std::make_unique<DesktopHelpShell>()),
      sessionFourColour_(setup.fourColour) {
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(GameTitle());
    // The help window offers the compiled document where the desktop opens it.
    SetHelpDocument(helpShell_.get(), HelpFolders(QString::fromStdString(dataDir_.string())));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(layout::kClient);
    SetBack(this, layout::kWindowBack);
    setFont(GameFont(layout::kSmallFont));
    const QSize size = OpeningSize(setup.tableScale);
    BuildTable(size);
    // The table's one clock: the playback owns it, the flight runs on it.
    std::unique_ptr<TableClock> clock =
        setup.clock ? std::move(setup.clock) : std::make_unique<RealClock>(setup.timeScale);
    flight_ = std::make_unique<Flight>(table_, art_, *clock);
    BuildPanel();
    menus_[0]->raise();
    BuildPlayback(std::move(clock));
    ConnectControls();
    match_.SetStrongComputers(extra_.strongComputers);
    match_.SetTurnPace(TurnPaceMilliseconds(extra_.pace));
    playback_->Enqueue(match_.SetSortedHand(extra_.sortedHand));  // no hand yet: nothing shows
    if (!IsBuiltInDeck(extra_.deck)) {
        UseDeck();  // the built-in deck shows until the chosen one is read
    }

    // Settings and names as the last session left them.
    LoadedSettings loaded = LoadSettingsAtStartUp(dataDir_);
    startupProblem_ = loaded.error;
    interruptedSave_ = loaded.interruptedSave;
    playback_->Command(
        [&](Match& match) { return match.ApplySettings(loaded.settings, loaded.names); });

    resize(size.expandedTo(layout::kClient));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

QSize MainWindow::OpeningSize(double tableScale) {
    using layout::kClient;
    // As large as asked, or as the user left it; centred on the screen.
    if (tableScale > 0) {
        requestedScale_ = tableScale;
        return layout::ToPixels(QRect(QPoint(), kClient), tableScale).size();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return KeptWindowSize(QSettings().value(kWindowSizeKey),
                          screen ? screen->availableGeometry().size() : QSize());
}

void MainWindow::BuildTable(QSize size) {
    using namespace layout;
    // The table keeps its aspect, centred in the window; every control lies on it.
    table_ = new QWidget(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setGeometry(QRect(QPoint(), kClient));
    SetBack(table_, kWindowBack);
    // Made at the scale it opens with: nothing is laid out or painted twice.
    ScaleTable(table_, ScaleFor(size.expandedTo(kClient)));
    laidOutRatio_ = devicePixelRatioF();
    QWidget* const table = table_;

    // Made from the back to the front, so that later ones lie over earlier.
    MakeLabel(table, {.name = QStringLiteral("Label3"),
                      .place = kFieldHeadingPlace,
                      //: The heading over the top card, 74 pixels wide
                      .text = QCoreApplication::translate("Table", "場のカード"),
                      .look = {.back = kFieldHeadingBack, .text = qRgb(0xFF, 0xFF, 0xFF)}});
    BuildMenus();  // picMENU(1) lies at the back; picMENU(0) is raised below
    score_ = std::make_unique<ScoreTable>(table);
    stock_ = std::make_unique<StockArea>(table);
    BuildRightColumn();
    chain_ = MakeLabel(
        table,
        {.name = QStringLiteral("lblCHAIN"),
         .place = kChainPlace,
         .look = {.back = kChainBack, .text = kChainText, .fontPixels = kChainFont, .bold = true}});
    chain_->hide();
    for (Player p : {1, 2, 3, 4}) {
        rows_[p - 1] = std::make_unique<HandRow>(table, p, art_);
    }
    marker_ = new PictureBox(table, QStringLiteral("picSPACE0"), QRect(kMarkerHome, kMarkerSize),
                             Border::kSunken, kMarkerBack, assets::turnMarkerPath());
    paused_ = MakeLabel(table, {.name = QStringLiteral("lblPAUSED"),
                                .place = kPausedPlace,
                                .text = QCoreApplication::translate("Table", "一時停止中"),
                                .look = {.back = kPausedBack,
                                         .text = qRgb(0xFF, 0xFF, 0xFF),
                                         .fontPixels = kMessageFont,
                                         .bold = true}});
    paused_->setToolTip(QCoreApplication::translate("Table", "クリックかPauseキーで続けます"));
    paused_->installEventFilter(this);
    paused_->hide();
    banner_ = MakePanel(table, {.name = QStringLiteral("picCHANGE"),
                                .place = kBannerPlace,
                                .back = qRgb(0xF0, 0xF0, 0xF0),
                                .border = true});
    bannerText_ = MakeLabel(banner_, {.name = QStringLiteral("lblCHANGE"),
                                      .place = Inside(kBannerTextPlace, Border::kSingle),
                                      .look = {.back = kBannerBack, .border = false}});
    banner_->hide();
    autoplay_ = MakeChoice<QCheckBox>(
        table, {.name = QStringLiteral("chkAUTOPLAY"),
                .place = CurrentLanguage() == GameLanguage::kEnglish ? kAutoplayPlaceEnglish
                                                                     : kAutoplayPlace,
                //: A tick box 69 pixels wide
                .caption = QCoreApplication::translate("Table", "ｵｰﾄﾌﾟﾚｲ"),
                .back = kWindowBack});
    help_ = MakeButton(table, {.name = QStringLiteral("cmdHELP"),
                               .place = kHelpPlace,
                               .caption = QStringLiteral("?"),
                               .back = kHelpBack,
                               .toolTip = QCoreApplication::translate("Table", "ヘルプを表示")});
}

void MainWindow::BuildPlayback(std::unique_ptr<TableClock> clock) {
    // The keyboard and the screen reader follow what the table shows.
    const TableWidgets table = widgets();
    keys_ = new TableKeys(
        {this, rows_[0]->box(), rows_[0]->pass(), help_, [this](int pos) { OnCardChosen(pos); },
         [this](KeyAction command) { OnTableCommand(command); }, start_, cont_, go_});
    access_ = new TableAccess(table, keys_->focus());
    log_ = new PlayLog(this);
    announcer_ = new Announcer(this);
    SetTableTabOrder(table);
    views_ = std::make_unique<TableViews>(
        std::vector<TableView*>{this, keys_, access_, log_, announcer_});
    playback_ = std::make_unique<Playback>(match_, *views_, *flight_, this, std::move(clock));
    // The dialog's suits in the colours of the deck on the table.
    playback_->SetAsker([this](QWidget* parent, const DeclarationQuestion& event) {
        return AskDeclarationDialogInColours(parent, event, art_.fourColour());
    });
    // A match that ended was added to the statistics as its end was told; a
    // failure is shown once the table has shown the end.
    connect(playback_.get(), &Playback::Drained, this, &MainWindow::ShowStatsError);
    connect(playback_.get(), &Playback::PausedChanged, this, &MainWindow::ShowPaused);
    connect(log_, &PlayLog::Closed, this, [this] { ShowPlayLog(false); });
}

void MainWindow::ConnectControls() {
    connect(start_, &QPushButton::clicked, this, &MainWindow::OnStart);
    connect(end_, &QPushButton::clicked, this, &QWidget::close);
    connect(cont_, &QPushButton::clicked, this, &MainWindow::OnCont);
    connect(stop_, &QPushButton::clicked, this, &MainWindow::OnStop);
    connect(go_, &QPushButton::clicked, this, &MainWindow::OnGo);
    connect(rows_[0]->pass(), &QPushButton::clicked, this, &MainWindow::OnPass);
    connect(rows_[0]->box(), &PictureBox::Pressed, this, &MainWindow::OnRowPressed);
    connect(autoplay_, &QCheckBox::toggled, this, &MainWindow::OnAutoplay);
    connect(sameCard_, &QCheckBox::toggled, this, &MainWindow::OnSameCard);
    connect(redo_, &QCheckBox::toggled, this, [this](bool on) {
        playback_->Command([on](Match& match) { return match.SetRedo(on); });
    });
    connect(keepLeader_, &QCheckBox::toggled, this, [this](bool on) {
        playback_->Command([on](Match& match) { return match.SetKeepLeader(on); });
    });
    connect(score_->save(), &QPushButton::clicked, this, &MainWindow::OnSave);
    connect(score_->option(), &QPushButton::clicked, this, &MainWindow::OnOptions);
    connect(score_->load(), &QPushButton::clicked, this, &MainWindow::OnLoadRecord);
    connect(help_, &QPushButton::clicked, this, &MainWindow::OnHelp);
    tableMenu_ = new TableMenu(this);
    tableMenu_->SetMuted(extra_.muted);
    connect(tableMenu_, &TableMenu::Chosen, this, &MainWindow::OnTableCommand);
    connect(&hintSearch_, &SearchThread::Ready, this, [this] {
        if (std::unique_ptr<SeatDecision> advice = hintSearch_.Take()) {
            const int advised = match_.FinishAdvice(*advice);
            if (playback_->HumanToMove()) {
                MarkHint(advised);
            }
        }
    });
    for (PictureBox* eight : eight_) {
        connect(eight, &PictureBox::Clicked, this, &MainWindow::OnAbout);
    }
}

MainWindow::~MainWindow() {
    ForgetHelpDocument(helpShell_.get());
}

void MainWindow::BuildRightColumn() {
    using namespace layout;
    eight_[1] = new PictureBox(table_, QStringLiteral("picEIGHT1"), kEightPlace, Border::kNone,
                               kWindowBack);
    eight_[0] = new PictureBox(table_, QStringLiteral("picEIGHT0"), kEightPlace, Border::kNone,
                               kWindowBack);
    eight_[0]->ShowCard(art_, kCardBack);
    QWidget* plate = MakePanel(eight_[0], {.name = QStringLiteral("picCREDIT"),
                                           .place = kCreditPlate,
                                           .back = kCreditBack,
                                           .border = true});
    // A click on the credits is a click on the card under them.
    plate->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int lineWidth = kCreditPlate.width() - 2;
    const int top = (kCreditPlate.height() - 3 * kCreditLineHeight) / 2;
    const std::array<QString, 3> credits = Credits();
    for (int i = 0; i < 3; ++i) {
        QLabel* credit = MakeLabel(
            plate, {.name = QStringLiteral("lblCREDIT%1").arg(i),
                    .place = QRect(1, top + i * kCreditLineHeight, lineWidth, kCreditLineHeight),
                    .text = credits[static_cast<std::size_t>(i)],
                    .look = {.back = kCreditBack,
                             .text = kCreditText,
                             .border = false,
                             .fontPixels = kCreditFont,
                             .bold = i == 0}});
        credit->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (PictureBox* eight : eight_) {
        eight->SetTakesClicks(true);
    }
    field_ =
        new PictureBox(table_, QStringLiteral("picBA"), kFieldPlace, Border::kSunken, kFieldBack);
}

void MainWindow::BuildMenus() {
    using namespace layout;
    for (int i : {1, 0}) {
        menus_[i] = MakePanel(
            table_,
            {.name = QStringLiteral("picMENU%1").arg(i), .place = kMenuPlace, .back = kWindowBack});
    }
    start_ = MakeButton(menus_[0], {.name = QStringLiteral("cmdSTART"),
                                    .place = kMenuLeftPlace,
                                    //: A button 81 pixels wide: starts a new match
                                    .caption = QCoreApplication::translate("Table", "ｹﾞｰﾑ開始"),
                                    .back = kStartBack});
    end_ = MakeButton(menus_[0], {.name = QStringLiteral("cmdEND"),
                                  .place = kMenuRightPlace,
                                  //: A button 81 pixels wide: closes the game
                                  .caption = QCoreApplication::translate("Table", "終了"),
                                  .back = kEndBack});
    cont_ = MakeButton(menus_[1], {.name = QStringLiteral("cmdCONT"),
                                   .place = kMenuLeftPlace,
                                   //: A button 81 pixels wide: opens the panel of how to go on
                                   .caption = QCoreApplication::translate("Table", "継続"),
                                   .back = kContBack});
    stop_ = MakeButton(menus_[1], {.name = QStringLiteral("cmdSTOP"),
                                   .place = kMenuRightPlace,
                                   //: A button 81 pixels wide: stops the match
                                   .caption = QCoreApplication::translate("Table", "中断"),
                                   .back = kStopBack});
    // Only the panel in front is seen.
    menus_[1]->hide();
}

void MainWindow::BuildPanel() {
    using namespace layout;
    panel_[0] = MakePanel(
        table_,
        {.name = QStringLiteral("picCONT0"), .place = kPanelShadowPlace, .back = kPanelShadowBack});
    panel_[1] = MakePanel(table_, {.name = QStringLiteral("picCONT1"),
                                   .place = kPanelPlace,
                                   .back = kPanelBack,
                                   .border = true});
    QWidget* panel = panel_[1];
    MakeLabel(panel, {.name = QStringLiteral("lblBAR"),
                      .place = Inside(kPanelBarPlace, Border::kSingle),
                      //: The title bar of the panel between games
                      .text = QCoreApplication::translate("Table", "継続方法"),
                      .look = {.back = kPanelBarBack,
                               .text = kPanelBarText,
                               .border = false,
                               .align = Qt::AlignLeft}});
    sameCard_ = MakeChoice<QCheckBox>(
        panel, {.name = QStringLiteral("chkSAMECARD"),
                .place = Inside(kSameCardPlace, Border::kSingle),
                //: A tick box 165 pixels wide: the next game is dealt
                //: from the same order of cards
                .caption = QCoreApplication::translate("Table", "今と同じ配列のｶｰﾄﾞを使う"),
                .back = kPanelBack});
    redo_ = MakeChoice<QCheckBox>(
        panel, {.name = QStringLiteral("chkREDO"),
                .place = Inside(kRedoPlace, Border::kSingle),
                //: A tick box 153 pixels wide: the game is played again
                //: and its new score replaces this one
                .caption = QCoreApplication::translate("Table", "今の得点に重ね書きする"),
                .back = kPanelBack});
    keepLeader_ = MakeChoice<QCheckBox>(
        panel, {.name = QStringLiteral("chkOYA"),
                .place = Inside(kKeepLeaderPlace, Border::kSingle),
                //: A tick box 133 pixels wide
                .caption = QCoreApplication::translate("Table", "親も変えない"),
                .back = kPanelBack});
    redo_->setEnabled(false);
    keepLeader_->setEnabled(false);
    go_ = MakeButton(panel, {.name = QStringLiteral("cmdGO"),
                             .place = Inside(kGoPlace, Border::kSingle),
                             //: A button 77 pixels wide
                             .caption = QCoreApplication::translate("Table", "次のｹﾞｰﾑ"),
                             .back = kGoBack});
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
        return requestedScale_;
    }
    return std::max(1.0, std::min(static_cast<qreal>(window.width()) / kClient.width(),
                                  static_cast<qreal>(window.height()) / kClient.height()));
}

void MainWindow::FitTable() {
    const qreal scale = ScaleFor(size());
    const QSize size = layout::ToPixels(QRect(QPoint(), layout::kClient), scale).size();
    table_->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    const qreal ratio = devicePixelRatioF();
    if (scale != TableScaleOf(table_) || ratio != laidOutRatio_) {
        laidOutRatio_ = ratio;
        ScaleTable(table_, scale);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitTable();
    if (log_->isVisible()) {
        log_->Follow(tableScale());
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (log_->isVisible()) {
        log_->Follow(tableScale());
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watchingScreen_) {
        watchingScreen_ = true;
        // Pictures of another screen's pixel ratio are painted again.
        if (QWindow* window = windowHandle()) {
            connect(window, &QWindow::screenChanged, this, [this] { FitTable(); });
        }
        // The icon's pictures (and the image plugins Qt loads to read
        // them) wait until the table has been painted once.
        table_->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { ReopenPlayLog(); });
    }
    FitTable();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == paused_ && event->type() == QEvent::MouseButtonPress) {
        playback_->SetPaused(false);
        return true;
    }
    if (watched == table_ && event->type() == QEvent::Paint) {
        table_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { setWindowIcon(assets::appIcon()); });
    }
    return QWidget::eventFilter(watched, event);
}

// --- What the events show ---

void MainWindow::MarkTurn(Player p) {
    if (p == 0) {
        MoveInTable(marker_, layout::kMarkerAway);
        return;
    }
    // Just below the player's name label, over the row's left margin.
    const QRect row = layout::RowPlace(p);
    MoveInTable(marker_, {row.x(), row.y() + TablePlace(rows_[p - 1]->name()).height()});
}

void MainWindow::ShowEnabled(Control control, bool enabled) {
    switch (control) {
        case Control::kContinue:
            cont_->setEnabled(enabled);
            break;
        case Control::kStop:
            stop_->setEnabled(enabled);
            break;
        case Control::kScoreFrame:
            score_->SetFrameEnabled(enabled);
            break;
        case Control::kSaveRecord:
            score_->SetSaveEnabled(enabled);
            break;
        case Control::kRedoDeal:
            redo_->setEnabled(enabled);
            break;
        case Control::kKeepLeader:
            keepLeader_->setEnabled(enabled);
            break;
    }
}

void MainWindow::ShowOffer(const Offer& offer) {
    offer_ = offer;
    // A new offer, or the move made: the hint's mark is gone.
    ClearHint();
    ShowMarks();
    PictureBox* row = rows_[0]->box();
    rows_[0]->pass()->setVisible(offer.open && offer.pass);
    if (row->takesClicks() != offer.open) {
        row->SetTakesClicks(offer.open);
        if (offer.open) {
            row->setCursor(Qt::UpArrowCursor);
        } else {
            row->unsetCursor();
        }
    }
}

void MainWindow::ShowChain(int length) {
    if (length > 0) {
        chain_->setText(words::ChainWords(length));
        chain_->show();
        chain_->raise();
    } else {
        chain_->hide();
    }
}

void MainWindow::ShowMarks() {
    const bool marked = match_.humanToMove() && extra_.playableMarks;
    rows_[0]->SetMarks(marked ? offer_.playable : std::vector<bool>{});
}

void MainWindow::ClearHint() {
    hintSearch_.Drop();
    if (hinted_ < 0) {
        return;
    }
    hinted_ = -1;
    rows_[0]->SetHint(0);
    keys_->focus().SetHinted(0);
    QPalette palette = rows_[0]->pass()->palette();
    palette.setColor(QPalette::Button, QColor(layout::kPassBack));
    rows_[0]->pass()->setPalette(palette);
}

void MainWindow::ShowBanner(const Banner& banner) {
    const bool shown = banner.note != BannerNote::kHidden;
    if (!shown && !banner_->isVisibleTo(this)) {
        return;  // every turn step hides it again
    }
    bannerText_->setText(words::BannerWords(banner));
    banner_->setVisible(shown);
    if (shown) {
        banner_->raise();
    }
}

void MainWindow::ShowMenu(Menu menu) {
    const int front = menu == Menu::kStartEnd ? 0 : 1;
    menus_[front]->show();
    menus_[front]->raise();
    menus_[1 - front]->hide();
}

// Every kind of event is named here: a new one does not compile until the
// window shows it (or says that the playback does).
void MainWindow::Show(const TableEvent& event) {
    auto row = [this](Player p) -> HandRow& { return *rows_[p - 1]; };
    std::visit(Overloaded{
                   [&](const Message& e) {
                       row(e.player).SetMessage(e.note != RowNote::kHidden, words::RowMessage(e));
                   },
                   [&](const Call& e) {
                       row(e.player).SetCall(e.call != Calling::kNone, words::CallWords(e.call));
                   },
                   [&](const ScoreLabel& e) {
                       row(e.player).SetScore(e.points.has_value(),
                                              e.points ? words::GamePoints(*e.points) : QString());
                   },
                   [&](const PaintHand& e) { row(e.player).PaintHand(e.pictures); },
                   // The row with a gap where the card stood; the playback flies it.
                   [&](const FlyToField& e) { row(e.player).PaintWithGap(e.rowPictures); },
                   [&](const FieldCard& e) { field_->ShowCard(art_, e.card); },
                   [&](const ChainCount& e) { ShowChain(e.length); },
                   [&](const ShowDeclaredCard& e) {
                       eight_[1]->ShowCard(art_, e.card);
                       eight_[1]->raise();
                   },
                   [&](const CoverDeclaredCard&) {
                       if (InFront(eight_[1], eight_[0])) {
                           eight_[0]->raise();
                       }
                   },
                   [&](const Banner& e) { ShowBanner(e); },
                   [&](const StockPile& e) { stock_->Show(e.cardsLeft); },
                   [&](const StockText& e) {
                       stock_->SetText(e.cardsLeft ? words::StockLeft(*e.cardsLeft) : QString());
                   },
                   [&](const ScoreCell& e) { score_->SetCell(e.index, FromUtf8(e.text)); },
                   [&](const GameHeading& e) { score_->SetGameRed(e.game, e.red); },
                   [&](const NameHeading& e) { score_->SetHeading(e.player, FromUtf8(e.text)); },
                   [&](const WinnerHeading& e) { score_->SetWinner(e.player, e.winner); },
                   [&](const RowName& e) {
                       row(e.player).SetName(words::RowNameWords(e.name, e.direction));
                   },
                   [&](const TurnMarker& e) { MarkTurn(e.player); },
                   [&](const MenuInFront& e) { ShowMenu(e.menu); },
                   [&](const Enable& e) { ShowEnabled(e.control, e.enabled); },
                   [&](const Offer& e) { ShowOffer(e); },
                   [&](const ContinuationPanel& e) {
                       panel_[0]->setVisible(e.shown);
                       panel_[1]->setVisible(e.shown);
                   },
                   [&](const SameCardTick& e) {
                       const QSignalBlocker quiet(sameCard_);
                       sameCard_->setChecked(e.ticked);
                   },
                   [&](const FrameCaption& e) { score_->SetCaption(FromUtf8(e.text)); },
                   [&](const Outcome& e) { score_->SetOutcome(words::OutcomeWords(e)); },
                   // Sounds, pauses, a flight from the stock and the declaration
                   // dialog are the playback's: they take time or an answer.
                   [](const PlaySound&) {},
                   [](const Pause&) {},
                   [](const FlyFromStock&) {},
                   // Words are the log's and the screen reader's.
                   [](const Said&) {},
                   [](const DeclarationQuestion&) {},
               },
               event);
}

// --- Questions ---

QMessageBox::StandardButton MainWindow::Ask(const QString& text, const QString& title,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::Icon icon,
                                            QMessageBox::StandardButton defaultButton) {
    const PlayHold hold(*playback_);
    return AskBox(this, icon, title, text, buttons, defaultButton);
}

void MainWindow::ReportStartupProblems() {
    const QStringList warnings =
        StartupWarnings(std::exchange(startupProblem_, std::nullopt),
                        std::exchange(interruptedSave_, std::nullopt), session_.warnings, dataDir_);
    for (const QString& text : warnings) {
        Ask(text, GameTitle(), QMessageBox::Ok, QMessageBox::Warning);
    }
}

bool MainWindow::SaveMatch() {
    std::optional<FileError> error;
    playback_->Command([&](Match& match) {
        Match::RecordSave save = match.SaveRecord(session_.recordName);
        error = std::move(save.error);
        return std::move(save.shown);
    });
    if (error) {
        // Said after the command, never inside it.
        const PlayHold hold(*playback_);
        ShowFileError(this, *error);
    }
    return !error;
}

// --- The user's actions ---

void MainWindow::OnStart() {
    // A start never runs inside a step still being played.
    if (!playback_->Idle() || match_.gameRunning()) {
        return;
    }
    if (!match_.saved() &&
        Ask(SaveQuestion(), QCoreApplication::translate("Table", "新規ｹﾞｰﾑ"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes &&
        !SaveMatch()) {
        return;  // the failed save has been shown; nothing starts
    }
    playback_->Command([](Match& match) { return match.StartMatch(); });
}

void MainWindow::OnCont() {
    playback_->Command([](Match& match) { return match.Continue(); });
}

void MainWindow::OnStop() {
    // A stray Enter never ends a match: it answers いいえ.
    if (Ask(QCoreApplication::translate("Table", "ｹﾞｰﾑを中断しますか。"),
            QCoreApplication::translate("Table", "ｹﾞｰﾑ中断"), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Information, QMessageBox::No) == QMessageBox::Yes) {
        playback_->RequestStop();
    }
}

void MainWindow::OnGo() {
    if (!playback_->Idle() || match_.gameRunning()) {
        return;
    }
    playback_->Command([](Match& match) { return match.NextGame(); });
}

bool MainWindow::HeldByPause() {
    if (!playback_->paused() || !playback_->Idle() || !match_.humanToMove()) {
        return false;
    }
    announcer_->Say(
        QCoreApplication::translate("Table", "一時停止中です。クリックかPauseキーで続けます"));
    return true;
}

void MainWindow::OnPass() {
    if (HeldByPause()) {
        return;
    }
    if (playback_->HumanToMove() && offer_.pass) {
        playback_->Command([](Match& match) { return match.Pass(); });
    }
}

void MainWindow::OnRowPressed(QPointF at) {
    OnCardChosen(HandPositionAt(at.x(), static_cast<int>(offer_.playable.size())));
}

void MainWindow::OnCardChosen(int pos) {
    // The row acts only while the human is to move and nothing is being
    // played; paused, it says why it does nothing.
    if (HeldByPause() || !playback_->HumanToMove()) {
        return;
    }
    // A press beside the cards does nothing; a card the rules refuse is told
    // why by the match, and the offer stays open for another choice.
    if (pos >= 1 && pos <= static_cast<int>(offer_.playable.size())) {
        playback_->Command([pos](Match& match) { return match.PlayShown(pos); });
    }
}

void MainWindow::OnAutoplay(bool on) {
    playback_->Command([on](Match& match) { return match.SetAutoplay(on); });
    ShowMarks();
}

void MainWindow::OnSameCard(bool ticked) {
    playback_->Command([ticked](Match& match) { return match.SetSameCard(ticked); });
}

void MainWindow::OnSave() {
    SaveMatch();
}

// The dialogs below are modal: each is open while a PlayHold lives, as in
// Ask(), so that no event, pause, flight or turn step goes on behind it.

void MainWindow::OnOptions() {
    const OptionsOutcome chosen = [this] {
        const PlayHold hold(*playback_);
        return RunOptionsDialog(this, match_.headings(), session_, dataDir_);
    }();
    playback_->Command(
        [&](Match& match) { return match.ApplySettings(chosen.settings, chosen.names); });
}

void MainWindow::OnLoadRecord() {
    const bool chosen = [this] {
        const PlayHold hold(*playback_);
        return ChooseRecordToResume(
            this, session_, !match_.saved(), [this] { return SaveMatch(); }, dataDir_);
    }();
    if (chosen) {
        playback_->Command([this](Match& match) {
            return match.ResumeRecord(session_.recordName, session_.recordLine);
        });
    }
}

void MainWindow::ShowStatsError() {
    if (const std::optional<FileError> error = match_.TakeStatsError()) {
        Ask(QStringLiteral("成績をﾌｧｲﾙ「%1」に書き加えられませんでした。\n%2\n"
                           "ﾌｧｲﾙはそのままにしてあります。")
                .arg(FromUtf8(error->file), FileErrorWords(*error)),
            GameTitle(), QMessageBox::Ok, QMessageBox::Warning);
    }
}

void MainWindow::OnStatistics() {
    const PlayHold hold(*playback_);
    ShowStatistics(this, dataDir_);
}

void MainWindow::OnHelp() {
    ShowHelpPage(this, HelpPage::kContents);
}

void MainWindow::OnAbout() {
    const PlayHold hold(*playback_);
    ShowAbout(this);
}

void MainWindow::RememberSize() {
    // The size is the user's to keep, in the user's config, never in Option.txt.
    QSettings().setValue(kWindowSizeKey, isMaximized() ? normalGeometry().size() : size());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeConfirmed_) {
        log_->hide();  // open or not, as the next start will show it
        event->accept();
        return;
    }
    bool close = false;
    if (!match_.saved()) {
        switch (Ask(SaveQuestion(), QCoreApplication::translate("Table", "終了確認"),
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
            Ask(QCoreApplication::translate("Table", "終了しますか。"),
                QCoreApplication::translate("Table", "終了確認"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Information) == QMessageBox::Yes;
    }
    if (close) {
        ShowStatsError();
        closeConfirmed_ = true;
        RememberSize();
        // Nothing more is played: the program ends with the window, and
        // keeps the game it shows.
        playback_->Shut();
        KeepOnClose();
        log_->hide();  // open or not, as the next start will show it
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace nuboteru
