// A game kept when the window went away comes back in the next window:
// the same hands on the table, the same score table, the same turn.
#include <QImage>
#include <QLabel>
#include <QObject>

#include "store/kept_game.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

// What the table shows that a game brought back must show alike.
struct Seen {
    std::vector<QImage> rows;  // the four hand rows, as painted
    QStringList texts;         // score cells, headings, row names, the stock's count
    QPoint marker;             // the turn marker's place
    bool offerOpen = false;
};

Seen Look(const TableFixture& table) {
    Seen seen;
    for (int p = 1; p <= kPlayers; ++p) {
        seen.rows.push_back(
            table.Find<QWidget>(QStringLiteral("picSPACE%1").arg(p))->grab().toImage());
    }
    for (int cell = 0; cell < kScoreCells; ++cell) {
        seen.texts << table.Text(QStringLiteral("lblDISPSCORE%1").arg(cell));
    }
    for (int name = 1; name <= 2 * kPlayers; ++name) {
        seen.texts << table.Text(QStringLiteral("lblNAME%1").arg(name));
    }
    seen.texts << table.Text(QStringLiteral("lblREMAIN"));
    seen.marker = table.Find<QWidget>(QStringLiteral("picSPACE0"))->pos();
    seen.offerOpen = table.OfferOpen();
    return seen;
}

}  // namespace

class KeptGameWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void AKeptGameComesBackInANewWindow() {
        TableFixture first(std::make_unique<SeededRandom>(21));
        first.window->BringBackKeptGame();
        first.Click("cmdSTART");
        // Some turns in, on the human's move of the second game.
        int offers = 0;
        QVERIFY(first.RunUntil([&] {
            if (first.Idle() && first.engine().GameRunning() && first.OfferOpen() &&
                ++offers == 4) {
                return true;
            }
            if (first.Idle() && first.engine().GameRunning() && first.OfferOpen()) {
                first.Click("cmdPASS");
            }
            return false;
        }));
        const Seen before = Look(first);
        const Player toMove = first.engine().curPlayer();
        // The first window waits for the human and never hears of the second:
        // what the second shows comes from the file alone.
        first.window->hide();
        // Written by a thread of its own, the kept game catches up with the
        // table.
        QTRY_VERIFY([&] {
            const KeptGameRead read = ReadKeptGame(first.dir.path());
            return read.game && read.game->state == first.engine().Keep();
        }());

        // The first window's copy owns the kept game of its folder for as
        // long as it lives: the second, a program started later, reads a
        // copy of the file in a folder of its own.
        TempDir later;
        std::filesystem::copy_file(first.dir.path() / "Kept.txt", later.path() / "Kept.txt");
        TableFixture second(std::make_unique<SeededRandom>(99), later.path());
        BoxSeen asked;
        AnswerNextBox(QMessageBox::Yes, &asked);
        second.window->BringBackKeptGame();
        QCOMPARE(asked.text,
                 QStringLiteral("前回終了したときのｹﾞｰﾑが残っています（第1ｹﾞｰﾑの途中）。\n"
                                "続きから遊びますか。\n"
                                "「いいえ」を選ぶと新しく始めます"
                                "（中断した対戦としては記録しません）。"));
        QVERIFY(second.RunUntil([&] { return second.Idle(); }));
        const Seen after = Look(second);
        QCOMPARE(second.engine().curPlayer(), toMove);
        QCOMPARE(after.texts, before.texts);
        QCOMPARE(after.marker, before.marker);
        QCOMPARE(after.offerOpen, before.offerOpen);
        for (int p = 0; p < kPlayers; ++p) {
            QVERIFY2(after.rows[p] == before.rows[p],
                     qPrintable(QStringLiteral("row %1").arg(p + 1)));
        }
        QVERIFY(second.Visible("cmdSTOP"));
        // The table says the game goes on from before, and the log holds
        // the game's lines from before the restart.
        QVERIFY(second.Visible("lblCHANGE"));
        QCOMPARE(second.Find<QLabel>("lblCHANGE")->text(), QStringLiteral("前回の続き"));
    }

    // The player would rather start anew: the kept game goes, nothing is
    // counted as a stopped match, and the table waits for ｹﾞｰﾑ開始.
    void AKeptGameDeclinedStartsFreshWithoutAStoppedMatch() {
        TableFixture first(std::make_unique<SeededRandom>(21));
        first.window->BringBackKeptGame();
        first.Click("cmdSTART");
        QVERIFY(first.RunUntil([&] { return first.Idle() && first.OfferOpen(); }));
        QTRY_VERIFY(ReadKeptGame(first.dir.path()).game.has_value());
        TempDir later;
        std::filesystem::copy_file(first.dir.path() / "Kept.txt", later.path() / "Kept.txt");

        TableFixture second(std::make_unique<SeededRandom>(99), later.path());
        AnswerNextBox(QMessageBox::No, nullptr);
        second.window->BringBackKeptGame();
        QVERIFY(second.RunUntil([&] { return second.Idle(); }));
        QCOMPARE(second.engine().phase(), MatchPhase::kNoMatch);
        QVERIFY(second.Visible("cmdSTART"));
        QVERIFY(!std::filesystem::exists(later.path() / "Kept.txt"));
        QVERIFY(!std::filesystem::exists(later.path() / "Stats.txt"));
    }

    void KeepingTurnedOffKeepsNothingAndRemovesTheKeptGame() {
        ExtraSettings off;
        off.keepGame = false;
        off.Save();
        TableFixture table(std::make_unique<SeededRandom>(3));
        ExtraSettings{}.Save();
        table.dir.Write("Kept.txt", "a game left from before");
        table.window->BringBackKeptGame();
        QVERIFY(!std::filesystem::exists(table.dir.path() / "Kept.txt"));
        table.Click("cmdSTART");
        QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
        QVERIFY(!std::filesystem::exists(table.dir.path() / "Kept.txt"));
    }

    void ADamagedKeptGameIsToldAndTheTableStartsFresh() {
        TableFixture table(std::make_unique<SeededRandom>(3));
        table.dir.Write("Kept.txt", "nuboteru-kept-game 1\nphase 1\n");
        BoxSeen seen;
        AnswerNextBox(QMessageBox::Ok, &seen);
        table.window->BringBackKeptGame();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text,
                 QStringLiteral("前回のｹﾞｰﾑの続きをﾌｧｲﾙ「Kept.txt」から読めませんでした。\n"
                                "途中で切れています\n"
                                "ﾌｧｲﾙは「Kept.txt.damaged」という名前で残してあります。\n"
                                "新しく始めます。"));
        QVERIFY(table.Visible("cmdSTART"));
        QCOMPARE(table.engine().phase(), MatchPhase::kNoMatch);
    }
};

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::KeptGameWindowTest>(argc, argv);
}

#include "kept_game_window_test.moc"
