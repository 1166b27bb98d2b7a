// Every dialog as a screen reader meets it: each control the keyboard can
// reach says what it chooses, two of one group never say the same, and
// nothing the window does not show is reached or told.
#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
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

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name).trimmed() : QString();
}

QString Described(QWidget* widget) {
    return widget->objectName() + " (" + widget->metaObject()->className() + " in " +
           widget->parentWidget()->objectName() + ")";
}

// What is wrong with `dialog` as shown: a control Tab reaches with no name,
// or with the name of a sibling that chooses something else; a control
// shown outside the window's area. Empty when nothing is.
QStringList Faults(QWidget* dialog) {
    QStringList faults;
    const QRect area = dialog->rect();
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(dialog)) {
            continue;
        }
        // A child of a scrolled view may lie beyond it; its view clips it.
        const QRect at(widget->mapTo(dialog, QPoint()), widget->size());
        const bool scrolled = widget->parentWidget() != dialog &&
                              widget->parentWidget()->objectName() == "qt_scrollarea_viewport";
        if (!scrolled && !area.contains(at)) {
            faults << Described(widget) + " lies outside the window";
        }
        // A control that passes the focus on to another is told as that one.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() ||
            widget->focusProxy() != nullptr) {
            continue;
        }
        const QString name = AccessibleName(widget);
        if (name.isEmpty()) {
            faults << Described(widget) + " has no name";
            continue;
        }
        for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (sibling != widget && sibling->isVisibleTo(dialog) &&
                (sibling->focusPolicy() & Qt::TabFocus) && AccessibleName(sibling) == name &&
                sibling->objectName() < widget->objectName()) {
                faults << Described(widget) + " and " + Described(sibling) + " are both \"" + name +
                              "\"";
            }
        }
    }
    return faults;
}

using MakeDialog = std::function<std::unique_ptr<QWidget>()>;

struct DialogCase {
    const char* name;
    MakeDialog make;
};

DeclarationQuestion Declaration(bool joker, PlayerNames names = kDefaultNames) {
    return DeclarationQuestion{joker, 3, 12, 2, {names[1], names[2], names[3]}};
}

class DialogAccessTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlSaysWhatItChooses() {
        TempDir dir;
        dir.Write("A.tos", "a1,a2,a3,a4\r\n");
        SessionStrings session;
        const DialogCase cases[] = {
            {"about", [] { return std::make_unique<AboutForm>(nullptr); }},
            {"declaration after an 8",
             [] { return std::make_unique<DeclarationForm>(nullptr, Declaration(false)); }},
            {"declaration after a joker",
             [] { return std::make_unique<DeclarationForm>(nullptr, Declaration(true)); }},
            {"declaration between players of one name",
             [] {
                 return std::make_unique<DeclarationForm>(
                     nullptr, Declaration(true, {"You", "Bob", "Bob", "Bob"}));
             }},
            {"extra settings",
             [] { return std::make_unique<ExtraSettingsForm>(nullptr, ExtraSettings{}); }},
            {"options",
             [&] {
                 return std::make_unique<OptionsForm>(nullptr, kDefaultNames, session, dir.path());
             }},
            {"records",
             [&] { return std::make_unique<RecordsForm>(nullptr, session, dir.path()); }},
            {"statistics",
             [] { return std::make_unique<StatsForm>(nullptr, StatsReport{}, NewTotalsChart); }},
        };
        QStringList faults;
        for (const DialogCase& c : cases) {
            const std::unique_ptr<QWidget> dialog = c.make();
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            for (const QString& fault : Faults(dialog.get())) {
                faults << c.name + QStringLiteral(": ") + fault;
            }
            dialog->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The message boxes too, answered once looked at.
    void everyMessageBoxButtonSaysWhatItDoes() {
        QStringList faults;
        WhenModalOpens([&](QWidget* box) {
            faults = Faults(box);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
        });
        AskBox(nullptr, QMessageBox::Warning, GameTitle(), QStringLiteral("保存しますか。"),
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The suits are pictures: a listener hears each one's name in words.
    void theSuitsAreNamedInWords() {
        DeclarationForm form(nullptr, Declaration(true));
        const char* const names[] = {"ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ"};
        for (int suit = 0; suit < 4; ++suit) {
            auto* button =
                Find<QAbstractButton>(&form, qPrintable(form::IndexedName("optMARK", suit)));
            QCOMPARE(AccessibleName(button), QString::fromUtf8(names[suit]));
            QVERIFY(button->text().isEmpty());  // what the eye sees stays a picture
        }
        QCOMPARE(AccessibleName(Find<QAbstractButton>(&form, "optNUM11")), QStringLiteral("Q"));
        QCOMPARE(AccessibleName(Find<QAbstractButton>(&form, "optPERSON3")),
                 QStringLiteral("Com2"));
    }

    // After an 8 the targets lie below the window: Tab never reaches them
    // and a screen reader is never told of them.
    void afterAnEightTheTargetsAreNeitherReachedNorTold() {
        DeclarationForm form(nullptr, Declaration(false));
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (int p = 2; p <= 4; ++p) {
            auto* target = Find<QWidget>(&form, qPrintable(form::IndexedName("optPERSON", p)));
            QVERIFY(!target->isVisible());
            const QAccessible::State state = QAccessible::queryAccessibleInterface(target)->state();
            QVERIFY(state.invisible);
            QVERIFY(!state.focusable);
        }
        QVERIFY(QAccessible::queryAccessibleInterface(Find<QWidget>(&form, "fraPERSON"))
                    ->state()
                    .invisible);
        for (int tab = 0; tab < 8; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString at = QApplication::focusWidget()->objectName();
            QVERIFY2(at.startsWith("optMARK") || at == "cmdSELECT", qPrintable(at));
        }
    }

    // A suit chosen with the mouse takes the focus with it.
    void aChoiceByMouseTakesTheFocus() {
        DeclarationForm form(nullptr, Declaration(true));
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (const char* name : {"optMARK1", "optNUM4", "optPERSON4"}) {
            auto* button = Find<QAbstractButton>(&form, name);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isChecked());
            QCOMPARE(QApplication::focusWidget(), button);
        }
    }
};

const RegisterGroup<DialogAccessTest> access("DialogAccessTest");

}  // namespace
}  // namespace nuboteru::test

#include "dialog_access_test.moc"
