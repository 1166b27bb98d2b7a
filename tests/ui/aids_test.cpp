// The table's aids on the offscreen platform: the playable cards marked,
// ヒント, the chain beside the field card, a refused card's reason, the
// table's menu with 音を消す, and 追加設定 kept in the user's config, its
// language choice with it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "ai/strong_player.h"
#include "support/cards.h"
#include "ui/access/card_focus.h"
#include "ui/table/picture_box.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

// In the deal of IdentityShuffleThenZeros the human leads and is offered
// ♣A ♣5 ♣9 ♣K ♦4 on ♦8: only the ♦4 (position 5) may be played.
constexpr int kPlayable = 5;

// The x in the human's row that hits card `pos` of `count`.
double CardX(int pos, int count) {
    const int step = CardStep(count);
    return CardLeft(pos, step) + (pos == count ? 30 : step / 2.0);
}

// A pixel of the human's row image, at x, y of the row's inner area.
QColor RowPixel(const TableFixture& table, int x, int y) {
    const auto* row = table.Find<PictureBox>("picSPACE1");
    return row->image().pixelColor(row->ToDevice(QPoint(x, y)));
}

constexpr int kCardTop() {
    return layout::kCardTop;
}

// On a card's white, left of its pips and below its corner index.
QColor CardWhite(const TableFixture& table, int pos, int count) {
    return RowPixel(table, CardLeft(pos, CardStep(count)) + 8, kCardTop() + 60);
}

// Just below a card's strip, where a playable card is marked.
QColor MarkPixel(const TableFixture& table, int pos, int count) {
    return RowPixel(table, CardLeft(pos, CardStep(count)) + 5, kCardTop() + kCardHeight + 2);
}

std::unique_ptr<RandomSource> IdentityDeal() {
    return std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros());
}

bool OpenOffer(const TableFixture& table) {
    return table.RunUntil([&] { return table.Idle() && table.OfferOpen(); });
}

void PressKey(const TableFixture& table, Qt::Key key) {
    QTest::keyClick(table.window.get(), key);
}

}  // namespace

class AidsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QSettings().clear(); }
    void playableCardsAreMarkedAndTheOthersDimmed();
    void aRefusedCardSaysWhyAndTheOfferStaysOpen();
    void hintMarksTheAdvisedMoveUntilTheHumanMoves_data();
    void hintMarksTheAdvisedMoveUntilTheHumanMoves();
    void theStrongPlayerAdvisesTheWinningCard();
    void theChainStaysBesideTheFieldCardUntilItEnds();
    void theTablesMenuHoldsTheAidsAndMuteSilences();
    void extraSettingsAreKeptInTheUsersConfig();
    void theLanguageChoiceIsKeptForTheNextStart_data();
    void theLanguageChoiceIsKeptForTheNextStart();
    void aHandSortedDuringTheOfferKeepsItsMarksAndHint();
    void theStatisticsSayWhatStrengthWasPlayed_data();
    void theStatisticsSayWhatStrengthWasPlayed();
    void aStrongGameInTheWindowIsTheSimulatorsGame();
    void aStopDropsTheSearchInFlight();
};

void AidsTest::playableCardsAreMarkedAndTheOthersDimmed() {
    TableFixture table(IdentityDeal());
    table.Click("cmdSTART");
    QVERIFY(OpenOffer(table));
    // The ♦4 alone is bright and marked below; the clubs are veiled.
    QCOMPARE(CardWhite(table, kPlayable, 5), QColor(Qt::white));
    for (int pos = 1; pos < kPlayable; ++pos) {
        QVERIFY2(CardWhite(table, pos, 5).lightness() < 160, qPrintable(QString::number(pos)));
        QVERIFY(MarkPixel(table, pos, 5) != QColor(0xFF, 0xF0, 0x00));
    }
    QCOMPARE(MarkPixel(table, kPlayable, 5), QColor(0xFF, 0xF0, 0x00));

    // Once played, the row is plain again.
    table.PressRow(CardX(kPlayable, 5));
    QVERIFY(!table.OfferOpen());
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    for (int pos = 1; pos <= 4; ++pos) {
        QCOMPARE(CardWhite(table, pos, 4), QColor(Qt::white));
    }
}

void AidsTest::aRefusedCardSaysWhyAndTheOfferStaysOpen() {
    TableFixture table(IdentityDeal());
    table.Click("cmdSTART");
    QVERIFY(OpenOffer(table));
    table.PressRow(CardX(1, 5));  // ♣A on ♦8
    QVERIFY(table.Idle());
    QVERIFY(table.OfferOpen());
    QVERIFY(table.Visible("lblMESSAGE1"));
    QCOMPARE(table.Text("lblMESSAGE1"), QStringLiteral("マークも数字も違います"));
    QCOMPARE(table.engine().table().hand(1).count(), 5);
    // The card that may be played still plays, and its play hides the reason.
    table.PressRow(CardX(kPlayable, 5));
    QCOMPARE(table.engine().table().hand(1).count(), 4);
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    QVERIFY(!table.Visible("lblMESSAGE1"));
}

void AidsTest::hintMarksTheAdvisedMoveUntilTheHumanMoves_data() {
    QTest::addColumn<int>("advised");
    QTest::addColumn<int>("marked");  // the position framed, 0 パス, -1 nothing
    QTest::newRow("a card that may be played") << kPlayable << kPlayable;
    QTest::newRow("パス") << 0 << 0;
    QTest::newRow("a card the rules refuse") << 2 << -1;
}

void AidsTest::hintMarksTheAdvisedMoveUntilTheHumanMoves() {
    QFETCH(int, advised);
    QFETCH(int, marked);
    TableFixture table(IdentityDeal());
    int asked = 0;
    table.window->SetHintAdvisor([&](const Offer&) {
        ++asked;
        return advised;
    });
    auto* pass = table.Find<QPushButton>("cmdPASS");
    const QColor passColour = pass->palette().color(QPalette::Button);
    PressKey(table, Qt::Key_H);  // no offer yet: nothing is asked
    QCOMPARE(asked, 0);
    table.Click("cmdSTART");
    QVERIFY(OpenOffer(table));

    PressKey(table, Qt::Key_H);
    QCOMPARE(asked, 1);
    const int framedLeft = CardLeft(kPlayable, 16);
    const QColor frame = RowPixel(table, framedLeft, kCardTop() + 40);
    QCOMPARE(frame == QColor(0xFF, 0x20, 0x20), marked == kPlayable);
    QCOMPARE(pass->palette().color(QPalette::Button) != passColour, marked == 0);
    QVERIFY(table.OfferOpen());  // a hint is no move
    if (marked == kPlayable) {
        // The keyboard's focus goes with the hint: Enter plays it. Its blue
        // frame and the hint's red are both seen above and below the card.
        auto* focus = table.window->findChild<CardFocus*>();
        QCOMPARE(focus->position(), kPlayable);
        QVERIFY(focus->FrameShown());
        auto* row = table.Find<PictureBox>("picSPACE1");
        const QImage shown = row->grab().toImage();
        const auto at = [&](int y) {
            const QPoint inner = row->inner().topLeft();
            const qreal r = shown.devicePixelRatio();
            return shown.pixelColor(static_cast<int>((framedLeft + 20 + inner.x()) * r),
                                    static_cast<int>((y + inner.y()) * r));
        };
        for (const int y : {kCardTop() - 5, kCardTop() + kCardHeight + 4}) {
            QCOMPARE(at(y), QColor(0x00, 0x00, 0xFF));
        }
        for (const int y : {kCardTop() - 2, kCardTop() + kCardHeight + 1}) {
            QCOMPARE(at(y), QColor(0xFF, 0x20, 0x20));
        }
    }

    // The human moves: the mark is gone.
    if (marked == 0) {
        table.Click("cmdPASS");
    } else {
        table.PressRow(CardX(kPlayable, 5));
    }
    QVERIFY(!table.OfferOpen());
    QCOMPARE(pass->palette().color(QPalette::Button), passColour);
    QVERIFY(RowPixel(table, framedLeft, kCardTop() + 40) != QColor(0xFF, 0x20, 0x20));
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
}

void AidsTest::theStrongPlayerAdvisesTheWinningCard() {
    // The window's own advisor: with one card left that may be played, the
    // strong player plays it and wins rather than passing.
    auto random = std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros());
    const ScriptedRandom& values = *random;
    TableFixture table(std::move(random));
    table.Click("cmdSTART");
    Position last;
    last.hands[1] = std::vector<Card>{MakeCard(kDiamonds, 4)};
    table.engine().SetUpPosition(last);
    QVERIFY(OpenOffer(table));
    QVERIFY(table.Visible("cmdPASS"));
    const std::uint64_t used = values.Used();
    PressKey(table, Qt::Key_H);
    // It looks on a thread of its own; the mark comes when it has answered.
    QVERIFY(table.RunUntil([&] {
        return RowPixel(table, CardLeft(1, 16), kCardTop() + 40) == QColor(0xFF, 0x20, 0x20);
    }));
    // Its look-ahead took nothing of the game's random values.
    QCOMPARE(values.Used(), used);
}

void AidsTest::theChainStaysBesideTheFieldCardUntilItEnds() {
    // A seeded game: every time the table waits, lblCHAIN tells the chain
    // that stands, and only then.
    TableFixture table(std::make_unique<SeededRandom>(1));
    int withChain = 0;
    bool mismatch = false;
    QObject::connect(&table.window->playback(), &Playback::Drained, [&] {
        if (!table.Idle()) {
            return;
        }
        const int chain = table.engine().table().chain;
        const bool shown = table.Visible("lblCHAIN");
        if (shown != (chain > 0) ||
            (shown && table.Text("lblCHAIN") != QStringLiteral("ﾁｪｰﾝ%1").arg(chain))) {
            mismatch = true;
        }
        withChain += chain > 0 ? 1 : 0;
        if (table.OfferOpen()) {
            const Engine& engine = table.engine();
            const int count = engine.table().hand(1).count();
            for (int pos = 1; pos <= count; ++pos) {
                if (engine.cardEval().Playable(pos)) {
                    table.PressRow(CardX(pos, count));
                    break;
                }
            }
        }
    });
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    QVERIFY(!mismatch);
    QVERIFY(withChain > 0);
    QVERIFY(!table.Visible("lblCHAIN"));
}

void AidsTest::theTablesMenuHoldsTheAidsAndMuteSilences() {
    TableFixture table(IdentityDeal());
    auto* menu = table.Find<QMenu>("mnuTABLE");
    // A right click on the table, away from the human's cards.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(600, 300),
                            table.window->mapToGlobal(QPoint(600, 300)));
    QApplication::sendEvent(table.window.get(), &click);
    QVERIFY(menu->isVisible());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    QCOMPARE(texts,
             (QStringList{QStringLiteral("ヒント\tH"), QStringLiteral("成績\tS"),
                          QStringLiteral("音を消す\tM"), QStringLiteral("プレイの記録\tL"),
                          QStringLiteral("一時停止\tPause"), QStringLiteral("追加設定\tE")}));
    menu->hide();

    // 音を消す from the menu: the game plays on in silence.
    table.Find<QAction>("mnuMUTE")->trigger();
    QVERIFY(table.window->extraSettings().muted);
    QVERIFY(table.Find<QAction>("mnuMUTE")->isChecked());
    QCOMPARE(QSettings().value("sound/muted").toBool(), true);
    table.Click("cmdSTART");
    QVERIFY(OpenOffer(table));
    QVERIFY(table.sound.played().empty());
    // M brings the sound back.
    PressKey(table, Qt::Key_M);
    QVERIFY(!table.window->extraSettings().muted);
    table.PressRow(CardX(kPlayable, 5));
    QCOMPARE(table.sound.played().back(), Sound::kPut);
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));

    // The letters the menu shows choose their entries while it is open; a
    // letter of no entry leaves it open.
    QApplication::sendEvent(table.window.get(), &click);
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Q);
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_M);
    QVERIFY(!menu->isVisible());
    QVERIFY(table.window->extraSettings().muted);
}

void AidsTest::extraSettingsAreKeptInTheUsersConfig() {
    TableFixture table(IdentityDeal());
    QCOMPARE(table.window->extraSettings(), ExtraSettings{});  // nothing set: as always
    // 追加設定 from its key: the strong computers, no marks.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmEXTRA"));
        dialog->findChild<QAbstractButton*>("optSTRONG")->click();
        dialog->findChild<QCheckBox*>("chkMARKS")->setChecked(false);
        dialog->findChild<QAbstractButton*>("cmdOK")->click();
    });
    PressKey(table, Qt::Key_E);
    QVERIFY(table.window->extraSettings().strongComputers);
    QVERIFY(!table.window->extraSettings().playableMarks);
    const QSettings config;
    QCOMPARE(config.value("computer/strength").toString(), QStringLiteral("strong"));
    QCOMPARE(config.value("aids/playableMarks").toBool(), false);
    QCOMPARE(ExtraSettings::Load(), table.window->extraSettings());

    // Without marks every card of the offer is painted plain.
    table.Click("cmdSTART");
    QVERIFY(OpenOffer(table));
    for (int pos = 1; pos <= 5; ++pos) {
        QCOMPARE(CardWhite(table, pos, 5), QColor(Qt::white));
    }

    // ｷｬﾝｾﾙ changes nothing.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        dialog->findChild<QAbstractButton*>("optSTANDARD")->click();
        dialog->findChild<QAbstractButton*>("cmdCANCEL")->click();
    });
    PressKey(table, Qt::Key_E);
    QVERIFY(table.window->extraSettings().strongComputers);

    // The strong computers play the game out, ｵｰﾄﾌﾟﾚｲ in the human's seat.
    table.Click("chkAUTOPLAY");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
}

void AidsTest::theLanguageChoiceIsKeptForTheNextStart_data() {
    QTest::addColumn<QVariant>("kept");  // in the config before 追加設定 opens; none when invalid
    QTest::addColumn<int>("shown");      // the item the list opens on
    QTest::addColumn<int>("chosen");     // the item chosen before OK
    QTest::addColumn<QString>("word");  // the word kept after OK
    QTest::newRow("nothing kept: the desktop's, then 日本語") << QVariant() << 0 << 1 << "ja";
    QTest::newRow("日本語 kept, then English") << QVariant("ja") << 1 << 2 << "en";
    QTest::newRow("English kept, then the desktop's") << QVariant("en") << 2 << 0 << "";
    QTest::newRow("an unknown word: the desktop's") << QVariant("fr") << 0 << 0 << "";
}

void AidsTest::theLanguageChoiceIsKeptForTheNextStart() {
    QFETCH(QVariant, kept);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(QString, word);
    if (kept.isValid()) {
        QSettings().setValue(QString::fromLatin1(kLanguageKey), kept);
    }
    TableFixture table(IdentityDeal());
    // The list as 追加設定 shows it now, or after OK.
    const auto openLanguages = [&](const std::function<void(QComboBox*)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* list = dialog->findChild<QComboBox*>("cboLANGUAGE");
            QVERIFY(list != nullptr);
            act(list);
        });
        PressKey(table, Qt::Key_E);
    };

    openLanguages([&](QComboBox* list) {
        // The desktop's, then each language written in itself.
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items << list->itemText(i);
        }
        QCOMPARE(items, (QStringList{QStringLiteral("ﾃﾞｽｸﾄｯﾌﾟに合わせる"), QStringLiteral("日本語"),
                                     QStringLiteral("English")}));
        QCOMPARE(list->currentIndex(), shown);
        list->setCurrentIndex(chosen);
        list->window()->findChild<QAbstractButton*>("cmdOK")->click();
    });
    QCOMPARE(QSettings().value(QString::fromLatin1(kLanguageKey)).toString(), word);
    QCOMPARE(KeptLanguageChoice(), word);
    QCOMPARE(ExtraSettings::Load().language, ParseLanguage(word));

    // Opened again, the list shows what was kept; ｷｬﾝｾﾙ keeps it.
    openLanguages([&](QComboBox* list) {
        QCOMPARE(list->currentIndex(), chosen);
        list->setCurrentIndex((chosen + 1) % list->count());
        list->window()->findChild<QAbstractButton*>("cmdCANCEL")->click();
    });
    QCOMPARE(KeptLanguageChoice(), word);
}

void AidsTest::aHandSortedDuringTheOfferKeepsItsMarksAndHint() {
    // The human holds ♠2 ♣5 ♣9 ♣K ♦4 under the ♦8: only the ♦4, fifth in
    // the hand, may be played.
    TableFixture table(std::make_unique<ScriptedRandom>(
        IdentityShuffleThenZeros(2000, {{C(kClubs, 1), C(kSpades, 2)}})));
    const QColor marked(0xFF, 0xF0, 0x00);
    table.Click("cmdSTART");
    QVERIFY(OpenOffer(table));
    QCOMPARE(MarkPixel(table, 5, 5), marked);

    // Sorted while the offer is open, the row shows ♣5 ♣9 ♣K ♦4 ♠2 and the
    // mark goes with the ♦4.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        auto* sort = dialog->findChild<QCheckBox*>("chkSORTHAND");
        QVERIFY(sort != nullptr);
        QCOMPARE(sort->text(), QStringLiteral("自分の手札を並べて表示する"));
        QVERIFY(!sort->isChecked());  // off until the player asks for it
        sort->setChecked(true);
        dialog->findChild<QAbstractButton*>("cmdOK")->click();
    });
    PressKey(table, Qt::Key_E);
    QVERIFY(QSettings().value("aids/sortedHand").toBool());
    QVERIFY(OpenOffer(table));
    QCOMPARE(MarkPixel(table, 4, 5), marked);
    QVERIFY(MarkPixel(table, 5, 5) != marked);
    QCOMPARE(table.engine().table().hand(1).at(5), C(kDiamonds, 4));  // the engine's order stays

    // ヒント's advice, a hand position, is framed where its card is shown.
    table.window->SetHintAdvisor([](const Offer&) { return 5; });
    PressKey(table, Qt::Key_H);
    QCOMPARE(RowPixel(table, CardLeft(4, 16), kCardTop() + 40), QColor(0xFF, 0x20, 0x20));

    // The offer still plays the card shown under the pointer.
    table.PressRow(CardX(4, 5));
    QCOMPARE(table.engine().table().fieldCard, C(kDiamonds, 4));
}

namespace {

// 追加設定's strength, answered in its dialog.
void ChooseStrength(const TableFixture& table, bool strong) {
    QTimer::singleShot(0, [strong] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        dialog->findChild<QAbstractButton*>(strong ? "optSTRONG" : "optSTANDARD")->click();
        dialog->findChild<QAbstractButton*>("cmdOK")->click();
    });
    PressKey(table, Qt::Key_E);
    QCOMPARE(table.window->extraSettings().strongComputers, strong);
}

}  // namespace

void AidsTest::theStatisticsSayWhatStrengthWasPlayed_data() {
    QTest::addColumn<bool>("strongInGameOne");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("standard throughout") << false << "standard";
    // Strong in the first game only: neither strong nor standard.
    QTest::newRow("changed after game 1") << true << "mixed";
}

void AidsTest::theStatisticsSayWhatStrengthWasPlayed() {
    QFETCH(bool, strongInGameOne);
    QFETCH(QString, recorded);
    TableFixture table(std::make_unique<SeededRandom>(7));
    ChooseStrength(table, strongInGameOne);
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
        if (game == 1) {
            ChooseStrength(table, false);
        }
        if (game < kGamesPerMatch) {
            table.Click("cmdCONT");
            table.Click("cmdGO");
        }
    }
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    const StatsFile stats = ReadStats(table.dir.path());
    QCOMPARE(stats.matches.size(), std::size_t{1});
    for (const std::string& strength : stats.matches[0].strength) {
        QCOMPARE(QString::fromStdString(strength), recorded);
    }
}

// The strong computers decide on threads of their own while the window goes
// on; the game comes out as the simulator plays it, every turn at once, on
// the same seeds.
void AidsTest::aStrongGameInTheWindowIsTheSimulatorsGame() {
    constexpr std::uint64_t kSeed = 11;
    const Match::StrongSeeds seeds = Match::SeedsFrom(kSeed);
    SeededRandom random(kSeed);
    Engine atOnce(random);
    std::array<std::unique_ptr<StrongPlayer>, kPlayers + 1> strong;
    for (Player p = 2; p <= kPlayers; ++p) {
        strong[p] = std::make_unique<StrongPlayer>(seeds[p], SearchBudget{});
        atOnce.SetStrategy(p, strong[p].get());
    }
    atOnce.SetAutoplay(true);
    atOnce.StartMatch();
    while (atOnce.GameRunning()) {
        atOnce.TurnStep();
    }

    TableFixture table(std::make_unique<SeededRandom>(kSeed), {}, 1, seeds);
    ChooseStrength(table, true);
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    const Engine& window = table.engine();
    QCOMPARE(window.cells(), atOnce.cells());
    for (Player p = 1; p <= kPlayers; ++p) {
        QVERIFY(window.table().hand(p) == atOnce.table().hand(p));
    }
    QCOMPARE(window.table().deckPos, atOnce.table().deckPos);
}

// 中断 while a strong computer thinks: its move never lands, on this game or
// a new one.
void AidsTest::aStopDropsTheSearchInFlight() {
    TableFixture table(std::make_unique<SeededRandom>(5), {}, 1, Match::SeedsFrom(5));
    ChooseStrength(table, true);
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    // A computer to move, its pace running: its search has started.
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.engine().curPlayer() != kHuman; }));
    const Player thinking = table.engine().curPlayer();
    const int held = table.engine().table().hand(thinking).count();
    AnswerNextBox(QMessageBox::Yes, nullptr);
    table.Click("cmdSTOP");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    // Time for any late answer to arrive: none changes the table.
    QTest::qWait(300);
    QCoreApplication::processEvents();
    QCOMPARE(table.engine().table().hand(thinking).count(), held);
    QCOMPARE(table.engine().curPlayer(), thinking);
    // A new game starts clean and plays on (the stopped one is not saved).
    AnswerNextBox(QMessageBox::No, nullptr);
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.engine().GameRunning() && table.Idle(); }));
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::AidsTest>(argc, argv);
}

#include "aids_test.moc"
