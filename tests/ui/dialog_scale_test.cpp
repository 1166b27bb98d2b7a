// Every dialog opens at the scale of the table it belongs to: its size, the
// places of its controls, its text and its pictures follow the table's one
// conversion, as the table's own controls do.
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "game/game_settings.h"
#include "match/session.h"
#include "ui/dialogs/about_form.h"
#include "ui/dialogs/declaration_form.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/dialogs/options_form.h"
#include "ui/dialogs/records_form.h"
#include "ui/dialogs/stats_chart.h"
#include "ui/dialogs/stats_form.h"
#include "ui/table/controls.h"

namespace nuboteru::test {
namespace {

using MakeDialog = std::function<std::unique_ptr<QWidget>(QWidget* parent)>;

// One dialog to test: `name` labels failure messages, and `make` builds the dialog under the given
// parent. The same case can then be built once with no parent and once over a scaled table.
struct DialogCase {
    const char* name;
    MakeDialog make;
};

// The options and records factories capture `dir` and `session` by reference. The returned cases
// are usable only while both live, which they do for the whole loop in
// `eachDialogOpensAtTheTablesScale`.
std::vector<DialogCase> Dialogs(const TempDir& dir, SessionStrings& session) {
    return {
        {"about", [](QWidget* parent) { return std::make_unique<AboutForm>(parent); }},
        {"declaration",
         [](QWidget* parent) {
             return std::make_unique<DeclarationForm>(
                 parent, DeclarationQuestion{true, 1, 5, 3, {"Com1", "Com2", "Com3"}});
         }},
        {"extra settings",
         [](QWidget* parent) {
             return std::make_unique<ExtraSettingsForm>(parent, ExtraSettings{});
         }},
        {"options",
         [&](QWidget* parent) {
             return std::make_unique<OptionsForm>(parent, kDefaultNames, session, dir.path());
         }},
        {"records",
         [&](QWidget* parent) {
             return std::make_unique<RecordsForm>(parent, session, dir.path());
         }},
        {"statistics",
         [](QWidget* parent) {
             return std::make_unique<StatsForm>(parent, StatsReport{}, NewTotalsChart);
         }},
    };
}

// A window that shows a table at `scale`, as the game's window does.
struct ScaledWindow {
    // `window` is declared before `table`, so it is constructed first and can own `table`. The
    // table is deleted with the window.
    QWidget window;
    QWidget* table = new QWidget(&window);
    // The scale is set in the constructor, so it is already in place when any dialog is made with
    // `window` as its parent.
    explicit ScaledWindow(qreal scale) { ScaleTable(table, scale); }
};

// Within a pixel: edges are rounded where they stand.
bool Near(int a, int b) {
    // A tolerance of one pixel either way: 150 against 151 passes, 150 against 152 fails.
    return std::abs(a - b) <= 1;
}
// All four edges are compared. QRect's right() and bottom() are left+width-1 and top+height-1, so
// a size one pixel off still passes.
bool Near(const QRect& a, const QRect& b) {
    return Near(a.left(), b.left()) && Near(a.top(), b.top()) && Near(a.right(), b.right()) &&
           Near(a.bottom(), b.bottom());
}

class DialogScaleTest : public QObject {
    Q_OBJECT

  private slots:
    // A message box's text is as large beside the table as the table's.
    void messageBoxesOpenAtTheTablesScale() {
        // The expected pixel sizes are 12, 18 and 24 at these three scales.
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            ScaledWindow owner(scale);
            int pixels = 0;
            // It is armed before `AskBox`, which does not return while the box is open. The
            // callback reads the font first, then clicks Ok so that `AskBox` returns.
            WhenModalOpens([&](QWidget* box) {
                pixels = box->font().pixelSize();
                static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            });
            AskBox(&owner.window, QMessageBox::Information, GameTitle(),
                   QStringLiteral("ｹﾞｰﾑを中断しますか。"), QMessageBox::Ok);
            QCOMPARE(pixels, qRound(12 * scale));
        }
    }

    void eachDialogOpensAtTheTablesScale() {
        TempDir dir;
        // The file is written into the temporary folder before any dialog that is handed the
        // folder's path is built.
        dir.Write("A.tos", "a1,a2,a3,a4\r\n");
        SessionStrings session;
        for (const DialogCase& c : Dialogs(dir, session)) {
            for (const qreal tableScale : {1.5, 2.0}) {
                const QString what = QStringLiteral("%1 at %2").arg(c.name).arg(tableScale);
                // The unparented build is the unscaled reference: its size, its controls' places,
                // fonts and icon sizes are what the scaled twin is measured against.
                const std::unique_ptr<QWidget> plain = c.make(nullptr);
                ScaledWindow owner(tableScale);
                const std::unique_ptr<QWidget> scaled = c.make(&owner.window);
                // The table's scale, unless the screen can't show the dialog
                // whole so large: then as large as it can.
                const qreal scale = form::FormDialog::ScaleFor(&owner.window, plain->size());
                const QSize room = owner.window.screen()->availableGeometry().size();
                const QSize wanted = plain->size() * tableScale;
                // The exact table scale is required only when the scaled size fits within 90% of
                // the available screen both ways. Example: 400x300 at 2.0 wants 800x600, inside
                // 1728x972 on a 1920x1080 screen, so the scale must be exactly 2.0.
                if (wanted.width() <= room.width() * 0.9 &&
                    wanted.height() <= room.height() * 0.9) {
                    QCOMPARE(scale, tableScale);
                }
                // Whether the dialog fits or not, its scale never exceeds the table's and the
                // dialog stays within the available screen.
                QVERIFY2(scale <= tableScale && scaled->width() <= room.width() &&
                             scaled->height() <= room.height(),
                         qPrintable(what));
                // Width and height must each be the plain size converted at the chosen scale,
                // within a pixel.
                QVERIFY2(Near(scaled->width(), layout::ToPixels(plain->width(), scale)) &&
                             Near(scaled->height(), layout::ToPixels(plain->height(), scale)),
                         qPrintable(what));
                // Every named control where it stood, as large, and its text
                // as large.
                for (QWidget* control : plain->findChildren<QWidget*>()) {
                    // Unnamed controls, separate windows and Qt's own children (names starting
                    // "qt_") are skipped, since only a named control can be matched to its twin by
                    // name.
                    if (control->objectName().isEmpty() || control->isWindow() ||
                        control->objectName().startsWith(QStringLiteral("qt_"))) {
                        continue;
                    }
                    // A layout places its controls only once it is shown.
                    const bool laidOut = control->parentWidget()->layout() != nullptr;
                    auto* twin = scaled->findChild<QWidget*>(control->objectName());
                    // Every named control of the plain dialog must exist in the scaled one under
                    // the same name.
                    QVERIFY2(twin != nullptr, qPrintable(control->objectName()));
                    // Both rectangles are mapped to their own dialog's origin, so controls nested
                    // in frames compare in dialog coordinates.
                    const QRect at(control->mapTo(plain.get(), QPoint()), control->size());
                    const QRect twinAt(twin->mapTo(scaled.get(), QPoint()), twin->size());
                    const QString where = what + ": " + control->objectName();
                    // A label sized to its text is as large as its text.
                    const bool fitted = twin->property("tableTextAnchor").isValid();
                    const QRect expected = layout::ToPixels(at, scale);
                    // A fitted label is checked only at its top-left corner. Its size must equal
                    // its own size hint rather than the scaled rectangle.
                    const bool placed = fitted ? Near(twinAt.left(), expected.left()) &&
                                                     Near(twinAt.top(), expected.top()) &&
                                                     twin->size() == twin->sizeHint()
                                               : Near(twinAt, expected);
                    QVERIFY2(laidOut || placed, qPrintable(where + QStringLiteral(" at %1,%2 %3x%4")
                                                                       .arg(twinAt.x())
                                                                       .arg(twinAt.y())
                                                                       .arg(twinAt.width())
                                                                       .arg(twinAt.height())));
                    // `QFontInfo` gives the resolved pixel size even when a font was set in
                    // points, so both fonts are compared in pixels.
                    QVERIFY2(Near(QFontInfo(twin->font()).pixelSize(),
                                  layout::ToPixels(QFontInfo(control->font()).pixelSize(), scale)),
                             qPrintable(where + " font"));
                    if (auto* button = qobject_cast<QAbstractButton*>(control);
                        button != nullptr && !button->icon().isNull()) {
                        // The icon size is scaled by converting a rectangle at the origin and
                        // taking its size. The twin is cast on the assumption that it is the same
                        // kind of button.
                        QCOMPARE(
                            qobject_cast<QAbstractButton*>(twin)->iconSize(),
                            layout::ToPixels(QRect(QPoint(), button->iconSize()), scale).size());
                    }
                }
            }
        }
    }

    void aDialogOpensOverTheTableAndOnTheScreen() {
        ScaledWindow owner(1.5);
        // The window gets a known geometry and is shown, so that its centre is where the dialog
        // should centre itself.
        owner.window.setGeometry(100, 50, 600, 500);
        owner.window.show();
        AboutForm about(&owner.window);
        // The dialog's centre may be off the window's centre by at most 2 pixels, counting x and y
        // together.
        const QPoint off = about.geometry().center() - owner.window.geometry().center();
        QVERIFY2(off.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
        // A table moved mostly off the screen still gets its dialog whole on it.
        owner.window.move(-1200, -800);
        // With the window far off the top-left of the screen, the dialog is still placed wholly
        // inside the available area.
        AboutForm clamped(&owner.window);
        const QRect screen = owner.window.screen()->availableGeometry();
        QVERIFY(screen.contains(clamped.geometry()));
    }
};

// Adds this class to `TestGroups()` during static initialisation, under the name CTest runs it by.
const RegisterGroup<DialogScaleTest> registered("DialogScaleTest");

}  // namespace
}  // namespace nuboteru::test

#include "dialog_scale_test.moc"
