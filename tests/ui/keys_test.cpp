// The card table from the keyboard and for a screen reader, on the offscreen
// platform: the table of keys, the focus on the human's cards and its frame,
// Tab's round of the controls, a whole game played through keys alone, and
// the names and roles a screen reader is told.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "key_press.h"
#include "support/cards.h"
#include "ui/access/keys.h"
#include "ui/access/table_access.h"
#include "ui/access/table_keys.h"
#include "ui/dialogs/declaration_form.h"
#include "ui/table/picture_box.h"
#include "ui/table/row_geometry.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

void Activate(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qFatal("the window did not become active");
    }
}

// Tab until the control `name` has the focus; false when the round never
// reaches it.
bool TabTo(const QString& name) {
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() != nullptr &&
            QApplication::focusWidget()->objectName() == name) {
            return true;
        }
        Press(Qt::Key_Tab);
    }
    return false;
}

Offer OpenOffer(std::vector<bool> playable, int advised, bool pass = true) {
    return Offer{true, pass, std::move(playable), advised};
}

// The human's row with its pass button, the help button and the keys, in a
// window of their own; plays are written down instead of sent anywhere.
struct KeysOnARow {
    KeysOnARow() {
        window.resize(layout::kClient);
        row = new PictureBox(&window, QStringLiteral("picSPACE1"), layout::RowPlace(1),
                             layout::kRowBorder, layout::kFeltBack);
        pass = new QPushButton(QStringLiteral("パス"), row);
        pass->setObjectName(QStringLiteral("cmdPASS"));
        pass->hide();
        help = new QPushButton(QStringLiteral("?"), &window);
        help->setFocusPolicy(Qt::TabFocus);
        help->move(600, 10);
        keys = new TableKeys({&window, row, pass, help, [this](int pos) { played.push_back(pos); },
                              [this](KeyAction command) { commands.push_back(command); }});
        window.show();
        Activate(&window);
    }
    void Show(const Offer& offer) {
        pass->setVisible(offer.open && offer.pass);
        keys->Show(offer);
    }

    QWidget window;
    PictureBox* row;
    QPushButton* pass;
    QPushButton* help;
    TableKeys* keys;
    std::vector<int> played;
    std::vector<KeyAction> commands;  // of the table's menu
};

int FirstPlayable(const Engine& engine) {
    const int count = engine.table().hand(1).count();
    for (int pos = 1; pos <= count; ++pos) {
        if (engine.cardEval().Playable(pos)) {
            return pos;
        }
    }
    return 0;
}

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return found;
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT

  private slots:
    void theTableSaysWhatEachKeyDoes_data();
    void theTableSaysWhatEachKeyDoes();
    void arrowsAndEnterChooseACard_data();
    void arrowsAndEnterChooseACard();
    void theFrameIsForTheKeyboardOnly();
    void passAndHelpHaveTheirKeys();
    void theFrameLeavesTheCornerIndexFree();
    void tabGoesRoundTheControls();
    void aWholeGameIsPlayedThroughKeysAlone();
    void cardsAndRowsHaveNames();
    void aSortedHandPlaysTheCardShown_data();
    void aSortedHandPlaysTheCardShown();
    void controlsAndCellsHaveNamesAndRoles();
    void strayEntersNeverEndAMatch();
};

// --- The table of keys ---

void KeysTest::theTableSaysWhatEachKeyDoes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("action");  // -1: none
    const auto row = [](const char* name, int key, Qt::KeyboardModifiers m, KeyPlace place,
                        int action) {
        QTest::newRow(name) << key << int(m) << int(place) << action;
    };
    row("← on the hand", Qt::Key_Left, {}, KeyPlace::kHand, int(KeyAction::kCardLeft));
    row("→ on the hand", Qt::Key_Right, {}, KeyPlace::kHand, int(KeyAction::kCardRight));
    row("Space on the hand", Qt::Key_Space, {}, KeyPlace::kHand, int(KeyAction::kPlayCard));
    row("keypad Enter on the hand", Qt::Key_Enter, Qt::KeypadModifier, KeyPlace::kHand,
        int(KeyAction::kPlayCard));
    row("Enter on a button", Qt::Key_Return, {}, KeyPlace::kButton, int(KeyAction::kPressButton));
    row("P on the table", Qt::Key_P, {}, KeyPlace::kTable, int(KeyAction::kPass));
    row("F1 on the table", Qt::Key_F1, {}, KeyPlace::kTable, int(KeyAction::kHelp));
    row("Esc in a dialog", Qt::Key_Escape, {}, KeyPlace::kDialog, int(KeyAction::kDialogEscape));
    row("F1 in a dialog", Qt::Key_F1, {}, KeyPlace::kDialog, int(KeyAction::kHelp));
    row("Menu on the table", Qt::Key_Menu, {}, KeyPlace::kTable, int(KeyAction::kTableMenu));
    row("H on the table", Qt::Key_H, {}, KeyPlace::kTable, int(KeyAction::kHint));
    row("S on the table", Qt::Key_S, {}, KeyPlace::kTable, int(KeyAction::kStatistics));
    row("M on the table", Qt::Key_M, {}, KeyPlace::kTable, int(KeyAction::kMute));
    row("E on the table", Qt::Key_E, {}, KeyPlace::kTable, int(KeyAction::kExtraSettings));
    // What the table leaves alone.
    row("Shift+P is not P", Qt::Key_P, Qt::ShiftModifier, KeyPlace::kTable, -1);
    row("Ctrl+Enter on the hand", Qt::Key_Return, Qt::ControlModifier, KeyPlace::kHand, -1);
    row("← on a button is Qt's", Qt::Key_Left, {}, KeyPlace::kButton, -1);
    row("P is no card key", Qt::Key_P, {}, KeyPlace::kHand, -1);
    row("Esc on the table", Qt::Key_Escape, {}, KeyPlace::kTable, -1);
    row("Ctrl+H is not H", Qt::Key_H, Qt::ControlModifier, KeyPlace::kTable, -1);
}

void KeysTest::theTableSaysWhatEachKeyDoes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, place);
    QFETCH(int, action);
    const std::optional<KeyAction> found =
        KeyActionAt(key, Qt::KeyboardModifiers(modifiers), static_cast<KeyPlace>(place));
    QCOMPARE(found.has_value(), action >= 0);
    if (found) {
        QCOMPARE(int(*found), action);
    }
}

// --- The focus on the human's cards ---

void KeysTest::arrowsAndEnterChooseACard_data() {
    QTest::addColumn<QList<bool>>("playable");
    QTest::addColumn<int>("advised");
    QTest::addColumn<QString>("keys");  // L ←, R →, E Enter, S Space, K keypad Enter
    QTest::addColumn<int>("focus");     // where the focus ends
    QTest::addColumn<QList<int>>("played");
    const QList<bool> five = {false, true, false, true, true};
    QTest::newRow("Enter plays the advised card") << five << 4 << "E" << 4 << QList<int>{4};
    QTest::newRow("Space plays it too") << five << 2 << "S" << 2 << QList<int>{2};
    QTest::newRow("keypad Enter") << five << 2 << "K" << 2 << QList<int>{2};
    QTest::newRow("→ then Enter") << five << 4 << "RE" << 5 << QList<int>{5};
    QTest::newRow("← ← then Space") << five << 4 << "LLS" << 2 << QList<int>{2};
    QTest::newRow("the focus stops at the right end") << five << 4 << "RRRR" << 5 << QList<int>{};
    QTest::newRow("and at the left end") << five << 2 << "LLL" << 1 << QList<int>{};
    // A card the rules refuse is sent all the same, as a click on it is;
    // the window's answer is to leave the offer open.
    QTest::newRow("a refused card is chosen like a click")
        << five << 2 << "LE" << 1 << QList<int>{1};
    QTest::newRow("one card") << QList<bool>{true} << 1 << "LRE" << 1 << QList<int>{1};
}

void KeysTest::arrowsAndEnterChooseACard() {
    QFETCH(QList<bool>, playable);
    QFETCH(int, advised);
    QFETCH(QString, keys);
    QFETCH(int, focus);
    QFETCH(QList<int>, played);
    KeysOnARow table;
    table.help->setFocus();
    Press(Qt::Key_Tab);  // the keyboard is in use
    table.Show(OpenOffer(std::vector<bool>(playable.begin(), playable.end()), advised));
    QCOMPARE(QApplication::focusWidget(), table.row);  // the hand takes the keys at once
    QCOMPARE(table.keys->focus().position(), advised);
    QVERIFY(table.keys->focus().FrameShown());
    for (QChar key : keys) {
        const std::map<QChar, std::pair<int, Qt::KeyboardModifiers>> keyOf = {
            {u'L', {Qt::Key_Left, {}}},
            {u'R', {Qt::Key_Right, {}}},
            {u'E', {Qt::Key_Return, {}}},
            {u'S', {Qt::Key_Space, {}}},
            {u'K', {Qt::Key_Enter, Qt::KeypadModifier}}};
        Press(keyOf.at(key).first, keyOf.at(key).second);
    }
    QCOMPARE(table.keys->focus().position(), focus);
    QCOMPARE(QList<int>(table.played.begin(), table.played.end()), played);
}

void KeysTest::theFrameIsForTheKeyboardOnly() {
    KeysOnARow table;
    // A player who only uses the mouse never sees the frame; the cards do
    // not answer keys until it is seen.
    table.Show(OpenOffer({true, true, true}, 2));
    QVERIFY(!table.keys->focus().FrameShown());
    const QImage plain = table.row->grab().toImage();
    Press(Qt::Key_Return);  // only brings the frame into sight
    QVERIFY(table.played.empty());
    QVERIFY(table.keys->focus().FrameShown());
    QCOMPARE(table.keys->focus().position(), 2);
    QVERIFY(table.row->grab().toImage() != plain);
    Press(Qt::Key_Return);
    QCOMPARE(table.played, std::vector<int>{2});

    // A press of the mouse hides it again.
    QTest::mousePress(table.row, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!table.keys->focus().FrameShown());
    QCOMPARE(table.row->grab().toImage(), plain);

    // When the offer closes the keys do nothing to the cards.
    table.Show(Offer{false, false, {}, 0});
    QCOMPARE(table.keys->focus().position(), 0);
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    QCOMPARE(table.played, std::vector<int>{2});
    QVERIFY(!table.keys->focus().FrameShown());
}

void KeysTest::passAndHelpHaveTheirKeys() {
    KeysOnARow table;
    QSignalSpy passed(table.pass, &QPushButton::clicked);
    QSignalSpy helped(table.help, &QPushButton::clicked);
    table.Show(OpenOffer({true, false}, 1, false));  // a chain: no パス
    Press(Qt::Key_P);
    QCOMPARE(passed.count(), 0);
    table.Show(OpenOffer({true, false}, 1, true));
    Press(Qt::Key_P, Qt::ShiftModifier);
    QCOMPARE(passed.count(), 0);
    Press(Qt::Key_P);
    QCOMPARE(passed.count(), 1);
    // From a button as well as from the hand.
    table.help->setFocus();
    Press(Qt::Key_F1);
    QCOMPARE(helped.count(), 1);
    Press(Qt::Key_Return);  // Enter presses the focused button
    QCOMPARE(helped.count(), 2);
    Press(Qt::Key_P);
    QCOMPARE(passed.count(), 2);
    QVERIFY(table.played.empty());
    // The table menu's keys, from a button and from the hand alike.
    Press(Qt::Key_H);
    table.row->setFocus();
    Press(Qt::Key_M);
    Press(Qt::Key_Menu);
    QCOMPARE(table.commands,
             (std::vector<KeyAction>{KeyAction::kHint, KeyAction::kMute, KeyAction::kTableMenu}));
}

void KeysTest::theFrameLeavesTheCornerIndexFree() {
    // Five cards on 16-pixel strips, the focus on the third.
    TableFixture fixture(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()));
    MainWindow& window = *fixture.window;
    Activate(&window);
    auto* keys = window.findChild<TableKeys*>(QStringLiteral("tableKeys"));
    QVERIFY(keys != nullptr);
    QVERIFY(TabTo("cmdSTART"));
    Press(Qt::Key_Space);
    QVERIFY(fixture.RunUntil([&] { return fixture.Idle() && fixture.OfferOpen(); }));
    QVERIFY(keys->focus().FrameShown());
    while (keys->focus().position() < 3) {
        Press(Qt::Key_Right);
    }
    while (keys->focus().position() > 3) {
        Press(Qt::Key_Left);
    }
    auto* row = fixture.Find<PictureBox>("picSPACE1");
    const QImage shown = row->grab().toImage();
    const QImage& cards = row->image();
    const qreal r = shown.devicePixelRatio();
    const QPoint inner = row->inner().topLeft();
    const auto at = [&](const QImage& image, int x, int y, QPoint offset) {
        return image.pixel(static_cast<int>((x + offset.x()) * r),
                           static_cast<int>((y + offset.y()) * r));
    };
    const int left = CardLeft(3, 16);
    const QRgb blue = qRgb(0x00, 0x00, 0xFF);
    // Bars above and below the strip, in the felt.
    QCOMPARE(at(shown, left + 8, layout::kCardTop - 3, inner), blue);
    QCOMPARE(at(shown, left + 8, layout::kCardTop + kCardHeight + 2, inner), blue);
    // Sides just outside the strip.
    QCOMPARE(at(shown, left - 1, 50, inner), blue);
    QCOMPARE(at(shown, left + 16, 50, inner), blue);
    // The strip itself, corner index and all, is the card as painted.
    for (int y = layout::kCardTop; y < layout::kCardTop + 30; ++y) {
        for (int x = left; x < left + 16; ++x) {
            QCOMPARE(at(shown, x, y, inner), at(cards, x, y, {}));
        }
    }
    // The other cards are not framed.
    QVERIFY(at(shown, CardLeft(1, 16) + 8, layout::kCardTop - 3, inner) != blue);
}

// --- Tab ---

void KeysTest::tabGoesRoundTheControls() {
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()));
    Activate(table.window.get());
    // The window opens on ｹﾞｰﾑ開始, its focus's dotted line in sight.
    auto* start = table.Find<QPushButton>("cmdSTART");
    QCOMPARE(QApplication::focusWidget(), start);
    const QRgb face = qRgb(0xC0, 0xFF, 0xFF);
    QCOMPARE(start->grab().toImage().pixel(3, 3), qRgb(0, 0, 0));
    QCOMPARE(start->grab().toImage().pixel(4, 3), face);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(start->grab().toImage().pixel(3, 3), qRgb(0, 0, 0));
    QCOMPARE(start->grab().toImage().pixel(4, 3), face);
    const QStringList round = {"cmdSTART",  "cmdEND",      "chkAUTOPLAY", "cmdHELP",
                               "cmdOPTION", "cmdDATASAVE", "cmdLOAD",     "cmdSTART"};
    for (const QString& name : round) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        Press(Qt::Key_Tab);
    }
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdLOAD"));

    // In a game the hand and パス come first, and 中断 takes 終了's place.
    QVERIFY(TabTo("cmdSTART"));
    Press(Qt::Key_Space);
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("picSPACE1"));
    const QStringList inGame = {"picSPACE1", "cmdPASS", "cmdSTOP", "chkAUTOPLAY", "cmdHELP"};
    for (const QString& name : inGame) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        Press(Qt::Key_Tab);
    }
}

// --- A whole game ---

void KeysTest::aWholeGameIsPlayedThroughKeysAlone() {
    // A deal on which the human plays, passes and declares.
    TableFixture table(std::make_unique<SeededRandom>(1));
    MainWindow& window = *table.window;
    window.SetAsker(AskDeclarationDialog);
    Activate(&window);
    const Engine& engine = table.engine();
    auto* keys = window.findChild<TableKeys*>(QStringLiteral("tableKeys"));
    auto* hand = table.Find<PictureBox>("picSPACE1");

    // The declaration dialog, answered by keys: the next suit, and Enter.
    int declared = 0;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == "frmSELECT" && modal->isVisible() &&
            QApplication::focusWidget() != nullptr &&
            modal->isAncestorOf(QApplication::focusWidget())) {
            Press(Qt::Key_Right);
            Press(Qt::Key_Return);
            ++declared;
        }
    });
    answer.start();

    int moves = 0;
    int plays = 0;
    int passes = 0;
    int movedAway = 0;
    QStringList faults;
    // Moves are made the moment the offer opens, so that the game follows
    // its seed exactly.
    QObject::connect(&window.playback(), &Playback::Drained, [&] {
        if (!table.OfferOpen() || !table.Idle()) {
            return;
        }
        ++moves;
        if (QApplication::focusWidget() != hand || !keys->focus().FrameShown()) {
            faults << QStringLiteral("move %1: the hand has no visible focus (%2, %3)")
                          .arg(moves)
                          .arg(QApplication::focusWidget() != nullptr
                                   ? QApplication::focusWidget()->objectName()
                                   : QStringLiteral("none"))
                          .arg(keys->focus().keyboardInUse());
            return;
        }
        const int advised = keys->focus().position();
        if (!engine.cardEval().Playable(advised)) {
            faults << QStringLiteral("move %1: the focus starts on a refused card").arg(moves);
        }
        const int count = engine.table().hand(1).count();
        if (moves % 4 == 3 && table.Visible("cmdPASS") && engine.table().chain == 0) {
            Press(Qt::Key_P);
            ++passes;
            if (table.OfferOpen() || engine.curPlayer() == 1) {
                faults << QStringLiteral("move %1: P did not pass").arg(moves);
            }
            return;
        }
        // Every other move goes to the leftmost card the rules allow.
        const int target = moves % 2 == 0 ? FirstPlayable(engine) : advised;
        movedAway += target != advised ? 1 : 0;
        for (int i = advised; i < target; ++i) {
            Press(Qt::Key_Right);
        }
        for (int i = advised; i > target; --i) {
            Press(Qt::Key_Left);
        }
        const Card card = engine.table().hand(1).at(target);
        Press(moves % 3 == 0 ? Qt::Key_Space : Qt::Key_Return);
        ++plays;
        if (engine.table().hand(1).count() != count - 1 ||
            (card != kJoker && NumberOf(card) != 8 && engine.table().fieldCard != card)) {
            faults << QStringLiteral("move %1: the focused card was not played").arg(moves);
        }
    });

    // ｹﾞｰﾑ開始 by the first key pressed after the window opened.
    Press(Qt::Key_Return);
    QVERIFY(engine.GameRunning());
    QVERIFY2(table.RunUntil([&] { return !engine.GameRunning() && table.Idle(); }),
             qPrintable(faults.join('\n') + QStringLiteral(" moves %1").arg(moves)));
    answer.stop();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(plays > 0);
    QVERIFY(passes > 0);
    QVERIFY(movedAway > 0);
    QVERIFY(declared > 0);

    // The game's scores, on the table as the engine has them.
    for (Player p = 1; p <= kPlayers; ++p) {
        const QString cell = table.Text(QStringLiteral("lblDISPSCORE%1").arg(CellIndex(1, p)));
        QVERIFY(!cell.isEmpty());
        QCOMPARE(cell.toStdString(), engine.cells()[CellIndex(1, p)]);
        QCOMPARE(table.Text(QStringLiteral("lblSCORE%1").arg(p)), cell + "点");
    }

    // On to the next game, still by keys: Enter on 継続, which the game's
    // end put in front, then Enter on the panel's 次のｹﾞｰﾑ.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCONT"));
    Press(Qt::Key_Return);
    QVERIFY(table.Visible("picCONT1"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdGO"));
    Press(Qt::Key_Return);
    QVERIFY(!table.Visible("picCONT1"));
    QVERIFY(engine.GameRunning());
    QCOMPARE(engine.gameNo(), 2);
}

// --- Screen readers ---

void KeysTest::cardsAndRowsHaveNames() {
    // The human holds clubs A, 5, 9, K and diamonds 4 under the diamonds 8.
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()));
    Activate(table.window.get());
    QVERIFY(TabTo("cmdSTART"));
    Press(Qt::Key_Return);
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));

    QAccessibleInterface* human = Accessible(table.Find<QWidget>("picSPACE1"));
    QCOMPARE(human->role(), QAccessible::List);
    // Whose turn it is, in words as well as by the label's arrow.
    QCOMPARE(human->text(QAccessible::Name), QStringLiteral("You 5枚　Youの番（下回り）"));
    QCOMPARE(Accessible(table.Find<QWidget>("lblNAME5"))->text(QAccessible::Name),
             QStringLiteral("Youの番（下回り）"));
    QCOMPARE(Accessible(table.Find<QWidget>("picSPACE0"))->text(QAccessible::Name),
             QStringLiteral("手番：Youの番（下回り）"));
    const QStringList names = {"ｸﾗﾌﾞのA", "ｸﾗﾌﾞの5", "ｸﾗﾌﾞの9", "ｸﾗﾌﾞのK", "ﾀﾞｲﾔの4"};
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface* card = human->child(i);
        QCOMPARE(card->role(), QAccessible::ListItem);
        QCOMPARE(card->text(QAccessible::Name), names[i]);
        QCOMPARE(card->parent(), human);
        QCOMPARE(human->indexOfChild(card), i);
        QCOMPARE(card->text(QAccessible::Description),
                 i == 4 ? QStringLiteral("出せます") : QStringLiteral("出せません"));
        QVERIFY(card->rect().isValid());
        QCOMPARE(human->childAt(card->rect().center().x(), card->rect().center().y()), card);
    }
    // After the cards, the row's own controls; each one shown has a name.
    for (int i = names.size(); i < human->childCount(); ++i) {
        QAccessibleInterface* own = human->child(i);
        QVERIFY2(own->state().invisible || !own->text(QAccessible::Name).isEmpty(),
                 qPrintable(QString::number(i)));
    }
    // The card under the keyboard's focus has the focus.
    QCOMPARE(human->focusChild(), human->child(4));
    QVERIFY(human->child(4)->state().focused);
    Press(Qt::Key_Left);
    QCOMPARE(human->focusChild(), human->child(3));
    QVERIFY(!human->child(4)->state().focused);

    QAccessibleInterface* com1 = Accessible(table.Find<QWidget>("picSPACE2"));
    QCOMPARE(com1->role(), QAccessible::List);
    QCOMPARE(com1->text(QAccessible::Name), QStringLiteral("Com1 5枚"));
    QCOMPARE(com1->child(0)->text(QAccessible::Name), QStringLiteral("裏向きのカード"));

    QAccessibleInterface* field = Accessible(table.Find<QWidget>("picBA"));
    QCOMPARE(field->role(), QAccessible::Graphic);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("場のカード ﾀﾞｲﾔの8"));

    // A played card leaves the row's list, and the turn is spent: the row
    // no longer says it is the human's, though the arrow waits for the card
    // to land.
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    QCOMPARE(human->text(QAccessible::Name), QStringLiteral("You 4枚"));
    QCOMPARE(human->child(3)->text(QAccessible::Name), QStringLiteral("ｸﾗﾌﾞのK"));
    QVERIFY(table.RunUntil(
        [&] { return field->text(QAccessible::Name) == QStringLiteral("場のカード ﾀﾞｲﾔの4"); }));
    QCOMPARE(CardAccessibleName(kJoker), QStringLiteral("ジョーカー"));
}

namespace {

// The names a screen reader reads of the human's cards, from the left.
QStringList CardNames(QAccessibleInterface* row, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << row->child(i)->text(QAccessible::Name);
    }
    return names;
}

}  // namespace

void KeysTest::aSortedHandPlaysTheCardShown_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("a click on the card") << true;
    QTest::newRow("Enter on the advised card") << false;
}

void KeysTest::aSortedHandPlaysTheCardShown() {
    QFETCH(bool, byClick);
    // The human holds ♠2 ♣5 ♣9 ♣K ♦4 under the ♦8 and sees ♣5 ♣9 ♣K ♦4 ♠2:
    // only the ♦4 may be played, fifth in the hand and fourth in the row.
    QSettings().setValue(QStringLiteral("aids/sortedHand"), true);
    TableFixture table(std::make_unique<ScriptedRandom>(
        IdentityShuffleThenZeros(2000, {{C(kClubs, 1), C(kSpades, 2)}})));
    QSettings().remove(QStringLiteral("aids/sortedHand"));
    QVERIFY(table.window->extraSettings().sortedHand);
    Activate(table.window.get());
    QVERIFY(TabTo("cmdSTART"));
    Press(Qt::Key_Return);  // the keyboard is in use: Enter plays at once
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    const Hand& hand = table.engine().table().hand(1);
    QCOMPARE(hand.at(1), C(kSpades, 2));  // the engine keeps its own order
    QCOMPARE(hand.at(5), C(kDiamonds, 4));

    QAccessibleInterface* human = Accessible(table.Find<QWidget>("picSPACE1"));
    QCOMPARE(CardNames(human, 5),
             (QStringList{"ｸﾗﾌﾞの5", "ｸﾗﾌﾞの9", "ｸﾗﾌﾞのK", "ﾀﾞｲﾔの4", "ｽﾍﾟｰﾄﾞの2"}));
    QCOMPARE(human->child(3)->text(QAccessible::Description), QStringLiteral("出せます"));
    QCOMPARE(human->child(4)->text(QAccessible::Description), QStringLiteral("出せません"));
    QCOMPARE(human->focusChild(), human->child(3));  // the advised card, where it is shown
    if (byClick) {
        const int step = CardStep(5);
        table.PressRow(CardLeft(4, step) + step / 2.0);
    } else {
        Press(Qt::Key_Return);
    }
    QCOMPARE(table.engine().table().fieldCard, C(kDiamonds, 4));
    QCOMPARE(hand.count(), 4);
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    QCOMPARE(CardNames(human, 4), (QStringList{"ｸﾗﾌﾞの5", "ｸﾗﾌﾞの9", "ｸﾗﾌﾞのK", "ｽﾍﾟｰﾄﾞの2"}));
}

void KeysTest::controlsAndCellsHaveNamesAndRoles() {
    TableFixture table(std::make_unique<SeededRandom>(3));
    QCOMPARE(Accessible(table.Find<QWidget>("lblDISPSCORE0"))->text(QAccessible::Name),
             QStringLiteral("1ゲーム目 You"));
    // Every button and check box: a name that says what it does.
    for (QAbstractButton* button : table.window->findChildren<QAbstractButton*>()) {
        QAccessibleInterface* control = Accessible(button);
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(button->objectName()));
        const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
        QCOMPARE(control->role(), check ? QAccessible::CheckBox : QAccessible::Button);
    }
    QCOMPARE(Accessible(table.Find<QWidget>("cmdHELP"))->text(QAccessible::Name),
             QStringLiteral("ヘルプを表示"));
    QCOMPARE(Accessible(table.Find<QWidget>("cmdOPTION"))->text(QAccessible::Name),
             QStringLiteral("ｵﾌﾟｼｮﾝ"));
    QCOMPARE(Accessible(table.Find<QWidget>("picEIGHT0"))->role(), QAccessible::Button);

    // A played game's cells: game, player, score; the totals likewise.
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    for (Player p = 1; p <= kPlayers; ++p) {
        const QString player = QString::fromStdString(table.engine().headings()[p - 1]);
        const QString game = table.Text(QStringLiteral("lblDISPSCORE%1").arg(CellIndex(1, p)));
        QCOMPARE(
            Accessible(table.Find<QWidget>(QStringLiteral("lblDISPSCORE%1").arg(CellIndex(1, p))))
                ->text(QAccessible::Name),
            QStringLiteral("1ゲーム目 %1 %2点").arg(player, game));
        const int total = kTotalCell + p - 1;
        QCOMPARE(Accessible(table.Find<QWidget>(QStringLiteral("lblDISPSCORE%1").arg(total)))
                     ->text(QAccessible::Name),
                 QStringLiteral("合計 %1 %2点")
                     .arg(player, table.Text(QStringLiteral("lblDISPSCORE%1").arg(total))));
        // The computers' hands are shown at the end: every card is named.
        QAccessibleInterface* row =
            Accessible(table.Find<QWidget>(QStringLiteral("picSPACE%1").arg(p)));
        const int cards = table.engine().table().hand(p).count();
        QCOMPARE(row->text(QAccessible::Name),
                 QStringLiteral("%1 %2枚")
                     .arg(QString::fromStdString(table.engine().headings()[p - 1]))
                     .arg(cards));
        for (int i = 0; i < cards; ++i) {
            QCOMPARE(row->child(i)->text(QAccessible::Name),
                     CardAccessibleName(table.engine().table().hand(p).at(i + 1)));
        }
    }
}

// Enter pressed while a game starts lands on the hand, where it does
// nothing until a move is offered; and where 中断 is pressed, the question
// it asks answers いいえ to Enter.
void KeysTest::strayEntersNeverEndAMatch() {
    TableFixture table(std::make_unique<SeededRandom>(3));
    Activate(table.window.get());
    // Any message box that opens takes an Enter too, as a second stray key
    // would.
    QString defaultButton;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            defaultButton = box->defaultButton() != nullptr ? box->defaultButton()->text() : "";
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    answer.start();
    QVERIFY(TabTo("cmdSTART"));
    Press(Qt::Key_Return);
    QVERIFY(table.engine().GameRunning());
    QVERIFY(!table.OfferOpen());
    QCOMPARE(QApplication::focusWidget(), table.Find<QWidget>("picSPACE1"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    QVERIFY(table.engine().GameRunning());

    // 中断 itself, then Enter: the match goes on.
    QVERIFY(TabTo("cmdSTOP"));
    Press(Qt::Key_Return);
    QTRY_COMPARE(defaultButton, QStringLiteral("いいえ(&N)"));
    QVERIFY(table.engine().GameRunning());
    QVERIFY(!std::filesystem::exists(table.dir.path() / "Stats.txt"));
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::KeysTest>(argc, argv);
}

#include "keys_test.moc"
