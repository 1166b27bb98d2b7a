// The declaration dialog: its two heights, its presets, the choice read
// back, and a human's joker declared through it into the engine.
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "recording_sink.h"
#include "ui/dialogs/declaration_form.h"

namespace nuboteru::test {
namespace {

DeclarationQuestion EightEvent(int suit) {
    return DeclarationQuestion{false, suit, 8, 0, {"Com1", "Com2", "Com3"}};
}

DeclarationQuestion JokerEvent(int suit, int number, Player target) {
    return DeclarationQuestion{true, suit, number, target, {"花子", "Bob", "Com3"}};
}

class DeclarationFormTest : public QObject {
    Q_OBJECT

  private slots:
    // The two rows differ by 123 pixels in both height and button top (257−134 and 220−97), so
    // after a joker 決定 moves down by exactly the height the window gains.
    void TheWindowIsCutShortAfterAnEight_data() {
        QTest::addColumn<bool>("joker");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("selectTop");
        QTest::newRow("eight") << false << 134 << 97;
        QTest::newRow("joker") << true << 257 << 220;
    }
    void TheWindowIsCutShortAfterAnEight() {
        QFETCH(bool, joker);
        QFETCH(int, clientHeight);
        QFETCH(int, selectTop);
        // The joker preset here is suit 0, number 1, target 2. After an 8 the number is fixed at 8
        // and the target at 0.
        DeclarationForm form(nullptr, joker ? JokerEvent(0, 1, 2) : EightEvent(0));
        QCOMPARE(form.windowTitle(), QStringLiteral("特別処理"));
        QCOMPARE(form.size(), QSize(184, clientHeight));
        QCOMPARE(Find<QPushButton>(&form, "cmdSELECT")->geometry().top(), selectTop);
        QCOMPARE(Find<QPushButton>(&form, "cmdSELECT")->text(), QStringLiteral("決定"));
        // The number group is shown only after a joker. Its visibility is checked against the form
        // because the form itself is never shown.
        QCOMPARE(Find<QGroupBox>(&form, "fraSUJI")->isVisibleTo(&form), joker);
        // The targets lie below the window after an 8.
        const QRect targets = Find<QGroupBox>(&form, "fraPERSON")->geometry();
        // After an 8 the target group is kept but placed at or below the window's bottom edge, so
        // its top is not less than the height.
        QCOMPARE(targets.top() < form.height(), joker);
        // With no close or min/max hints, the user has no way to dismiss the dialog from its
        // frame.
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    // The suits are inked as the deck on the table: with four colours the
    // clubs green and the diamonds blue.
    void TheSuitsTakeTheDecksColours() {
        struct Case {
            bool fourColour;
            int suit;
            // The expected value is compared as RGB only, because the check forces full alpha on
            // both sides.
            QRgb ink;  // the suit sign's own colour, in its middle
        };
        for (const Case& c :
             {Case{false, 0, qRgb(0x10, 0x10, 0x10)}, Case{false, 1, qRgb(0xE0, 0x00, 0x00)},
              Case{true, 0, qRgb(0x10, 0x88, 0x2E)}, Case{true, 1, qRgb(0x00, 0x00, 0xE0)},
              Case{true, 2, qRgb(0xE0, 0x00, 0x00)}, Case{true, 3, qRgb(0x10, 0x10, 0x10)}}) {
            // The preset suit plays no part here; every case opens on suit 0 and checks the icon
            // of the suit in `c.suit`.
            DeclarationForm form(nullptr, EightEvent(0), c.fourColour);
            auto* button =
                Find<QPushButton>(&form, qPrintable(form::IndexedName("optMARK", c.suit)));
            const QImage suit = button->icon().pixmap(QSize(32, 32)).toImage();
            // Pixel (16, 16) is the centre of a 32×32 pixmap. OR-ing in 0xFF000000 on both sides
            // makes a translucent pixel compare by its colour alone.
            QCOMPARE(suit.pixel(16, 16) | 0xFF000000, c.ink | 0xFF000000);
        }
    }

    void ItOpensOnTheAdviceAndNamesTheTargets() {
        // With this question, suit 2, number 12 and target 3 should appear as checked buttons and
        // come back unchanged from Answer.
        DeclarationForm form(nullptr, JokerEvent(2, 12, 3));
        QVERIFY(Find<QPushButton>(&form, "optMARK2")->isChecked());
        // Number buttons are indexed from 0, so number 12 is optNUM11, labelled Q.
        QVERIFY(Find<QPushButton>(&form, "optNUM11")->isChecked());
        QCOMPARE(Find<QPushButton>(&form, "optNUM11")->text(), QStringLiteral("Q"));
        QVERIFY(Find<QPushButton>(&form, "optPERSON3")->isChecked());
        // Target buttons start at index 2: names[0] labels optPERSON2 and names[1] labels
        // optPERSON3.
        QCOMPARE(Find<QPushButton>(&form, "optPERSON2")->text(), QStringLiteral("花子"));
        QCOMPARE(Find<QPushButton>(&form, "optPERSON3")->text(), QStringLiteral("Bob"));
        const DeclarationAnswer answer = form.Answer();
        QCOMPARE(answer.suit, 2);
        QCOMPARE(answer.number, 12);
        QCOMPARE(answer.target, 3);
    }

    void AfterAnEightOnlyTheSuitIsAsked() {
        DeclarationForm form(nullptr, EightEvent(1));
        QVERIFY(Find<QPushButton>(&form, "optMARK1")->isChecked());
        // The suits form one exclusive group, so checking optMARK3 unchecks the preset optMARK1.
        QTest::mouseClick(Find<QPushButton>(&form, "optMARK3"), Qt::LeftButton);
        QVERIFY(!Find<QPushButton>(&form, "optMARK1")->isChecked());
        const DeclarationAnswer answer = form.Answer();
        QCOMPARE(answer.suit, 3);
        QCOMPARE(answer.number, 8);  // the hidden row keeps its "8"
        QCOMPARE(answer.target, 0);
    }

    // There is no way out: Esc and a request to close do nothing; 決定 (or
    // Enter, which presses it) ends the dialog with the choice.
    void OnlyTheSelectButtonEndsIt_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("決定") << false;
        QTest::newRow("Enter") << true;
    }
    void OnlyTheSelectButtonEndsIt() {
        QFETCH(bool, byEnter);
        bool closedByKeys = false;
        DeclarationAnswer answer;
        // The callback is registered before AskDeclarationDialog because that call blocks until
        // the dialog ends. Inside it, Esc and close() are tried first; if either worked,
        // `closedByKeys` would be true and the later clicks would go to a closed dialog.
        WhenModalOpens([&](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
            closedByKeys = !modal->isVisible();
            // optNUM0 is number 1 and optPERSON4 is target 4, which the checks below expect in
            // place of the preset 5 and 2.
            QTest::mouseClick(Find<QPushButton>(modal, "optNUM0"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(modal, "optPERSON4"), Qt::LeftButton);
            if (byEnter) {
                QTest::keyClick(modal, Qt::Key_Return);
            } else {
                QTest::mouseClick(Find<QPushButton>(modal, "cmdSELECT"), Qt::LeftButton);
            }
        });
        answer = AskDeclarationDialog(nullptr, JokerEvent(0, 5, 2));
        QVERIFY(!closedByKeys);
        QCOMPARE(answer.number, 1);
        QCOMPARE(answer.target, 4);
    }

    // The human's joker: the engine opens the dialog, the choice made in it
    // goes back through Declare, and the sounds of the play come in order.
    void AHumansJokerIsDeclaredThroughTheDialog() {
        ScriptedEngine game;
        RecordingSink sound;
        // Player 1 moves first with the joker onto a 2 of clubs. handOfFour is read before play so
        // that the target's gain can be measured.
        game.engine.StartMatch();
        Position position;
        position.toMove = 1;
        position.fieldCard = MakeCard(kClubs, 2);
        position.hands[1] = {kJoker, MakeCard(kSpades, 4), MakeCard(kSpades, 5)};
        game.engine.SetUpPosition(position);
        const int handOfFour = game.engine.table().hand(4).count();
        game.engine.TurnStep();
        game.engine.PlayPosition(1);

        // What the window's playback does with the events.
        std::vector<TableEvent> events = game.TakeShown();
        // The loop runs by index rather than by iterator because answering a question appends the
        // engine's follow-up events to `events` inside the loop. An iterator could be invalidated
        // by that growth; an index still reaches the appended events.
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (const auto* played = std::get_if<PlaySound>(&events[i])) {
                sound.Play(played->sound);
            } else if (const auto* ask = std::get_if<DeclarationQuestion>(&events[i])) {
                WhenModalOpens([](QWidget* modal) {
                    // The clicks choose suit 2, number 12 (optNUM11) and target 4. The checks
                    // below expect a field card of hearts 12 and one more card in hand 4.
                    QTest::mouseClick(Find<QPushButton>(modal, "optMARK2"), Qt::LeftButton);
                    QTest::mouseClick(Find<QPushButton>(modal, "optNUM11"), Qt::LeftButton);
                    QTest::mouseClick(Find<QPushButton>(modal, "optPERSON4"), Qt::LeftButton);
                    QTest::mouseClick(Find<QPushButton>(modal, "cmdSELECT"), Qt::LeftButton);
                });
                const DeclarationAnswer answer = AskDeclarationDialog(nullptr, *ask);
                // The answer goes back to the engine through Declare. Only after that does
                // TakeShown yield the rest of the play.
                game.engine.Declare(answer.suit, answer.number, answer.target);
                for (TableEvent& more : game.TakeShown()) {
                    events.push_back(std::move(more));
                }
            }
        }
        QVERIFY(!game.engine.DeclarationPending());
        QCOMPARE(game.engine.table().fieldCard, MakeCard(kHearts, 12));
        QCOMPARE(game.engine.table().hand(4).count(), handOfFour + 1);
        // The order is fixed: the start sound, the card put down, the joker, then the target's
        // single pick-up.
        const std::vector<Sound> expected = {Sound::kStart, Sound::kPut, Sound::kJoker,
                                             Sound::kGet1};
        QVERIFY(sound.played() == expected);
    }
};

// The test class is registered under the name DeclarationFormTest.
const RegisterGroup<DeclarationFormTest> registered("DeclarationFormTest");

}  // namespace
}  // namespace nuboteru::test

#include "declaration_form_test.moc"
