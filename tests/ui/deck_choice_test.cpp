// カードの絵柄: the deck kept in the user's config, the list and preview of
// 追加設定, and the table drawn from the chosen deck, or from the built-in
// one, with a word to the player, when the chosen deck can't be used.
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include "support/fake_decks.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/table/deck_loading.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

// The desktop's decks for this run: a data folder of the test's own (and an
// empty home), so that what is installed does not count.
struct DesktopDecks {
    DesktopDecks() {
        decks.Add(QStringLiteral("svg-good"), QStringLiteral("good.svgz"), Gzip(DeckSvg()),
                  QStringLiteral("よい絵柄"));
        decks.Add(QStringLiteral("svg-damaged"), QStringLiteral("damaged.svgz"),
                  CutShort(Gzip(DeckSvg())));
        decks.Add(QStringLiteral("svg-png"), QStringLiteral("png.svgz"), kPngStart);
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_DIRS", decks.root().toUtf8());
    }
    QTemporaryDir home;
    FakeDecks decks;
};

// The back the table shows beside the field, as painted now.
QImage ShownBack(const TableFixture& table) {
    return table.Find<QWidget>(QStringLiteral("picEIGHT0"))->grab().toImage();
}

// The stock pile once the first deal is on the table, the human to move.
QImage DealtStock(const TableFixture& table) {
    table.Click("cmdSTART");
    if (!table.RunUntil([&] { return table.Idle() && table.OfferOpen(); })) {
        return {};
    }
    return table.Find<QWidget>(QStringLiteral("picDAI"))->grab().toImage();
}

std::unique_ptr<RandomSource> IdentityDeal() {
    return std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros());
}

QString KeptDeck() {
    return QSettings().value("cards/deck").toString();
}

}  // namespace

class DeckChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QSettings().clear(); }

    void theDeckIsKeptInTheUsersConfig();
    void theDialogListsTheDecksAndPreviewsTheChosenOne();
    void theTableDrawsTheKeptDeckOrTheBuiltInOneWithAWord();
    void aRefusedDeckIsToldWhy();

  private:
    DesktopDecks desktop_;
};

void DeckChoiceTest::theDeckIsKeptInTheUsersConfig() {
    struct Case {
        const char* name;
        std::optional<QString> kept;  // none: the key not set
        QString read;
    };
    const Case cases[] = {
        {"nothing kept: the built-in deck", std::nullopt,
         QString::fromLatin1(assets::kBuiltInDeck)},
        {"an empty word: the built-in deck", QString(), QString::fromLatin1(assets::kBuiltInDeck)},
        {"a deck of the desktop", QStringLiteral("svg-good"), QStringLiteral("svg-good")},
        {"a deck since gone stays kept", QStringLiteral("svg-gone"), QStringLiteral("svg-gone")},
    };
    for (const Case& c : cases) {
        QSettings().clear();
        if (c.kept) {
            QSettings().setValue("cards/deck", *c.kept);
        }
        QCOMPARE(ExtraSettings::Load().deck, c.read);
    }
    ExtraSettings chosen;
    chosen.deck = QStringLiteral("svg-good");
    chosen.Save();
    QCOMPARE(KeptDeck(), QStringLiteral("svg-good"));
    QCOMPARE(ExtraSettings::Load(), chosen);
}

void DeckChoiceTest::theDialogListsTheDecksAndPreviewsTheChosenOne() {
    ExtraSettingsForm form(nullptr, ExtraSettings{});
    form.show();
    auto* list = form.findChild<QComboBox*>("cboDECK");
    auto* preview = form.findChild<QLabel*>("lblDECKPREVIEW");
    auto* note = form.findChild<QLabel*>("lblDECKNOTE");
    QVERIFY(list && preview && note);
    // The built-in deck first, then the desktop's by their Japanese names;
    // a deck whose file is no SVG is not offered.
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        shown << list->itemText(i);
    }
    QCOMPARE(shown, (QStringList{"標準", "svg-damaged", "よい絵柄"}));
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!preview->pixmap().isNull());
    const QImage builtIn = preview->pixmap().toImage();

    struct Case {
        const char* name;
        QString folder;
        QString note;  // once read
        bool lookChanges;
    };
    const Case cases[] = {
        {"a good deck", QStringLiteral("svg-good"), QString(), true},
        {"a damaged deck, told and shown as the standard deck", QStringLiteral("svg-damaged"),
         DeckRefusalText({QStringLiteral("svg-damaged"), QStringLiteral("svg-damaged"),
                          assets::DeckFault::kDamaged}),
         false},
        {"back to the built-in deck", QString::fromLatin1(assets::kBuiltInDeck), QString(), false},
    };
    for (const Case& c : cases) {
        list->setCurrentIndex(list->findData(c.folder));
        QCOMPARE(form.chosen().deck, c.folder);
        QTRY_COMPARE(note->text(), c.note);
        QCOMPARE(preview->pixmap().toImage() != builtIn, c.lookChanges);
    }
}

void DeckChoiceTest::theTableDrawsTheKeptDeckOrTheBuiltInOneWithAWord() {
    struct Case {
        const char* name;
        QString kept;
        std::optional<assets::DeckFault> fault;  // told when refused
        bool refused;
        bool ownBack;
    };
    const Case cases[] = {
        {"a good deck", QStringLiteral("svg-good"), std::nullopt, false, true},
        {"a damaged deck", QStringLiteral("svg-damaged"), assets::DeckFault::kDamaged, true, false},
        {"a file that is no SVG", QStringLiteral("svg-png"), assets::DeckFault::kNotSvg, true,
         false},
        {"a deck gone from the desktop", QStringLiteral("svg-gone"), std::nullopt, true, false},
    };
    QSettings().remove("cards/deck");
    const QImage builtInStock = DealtStock(TableFixture(IdentityDeal()));
    QVERIFY(!builtInStock.isNull());
    for (const Case& c : cases) {
        QSettings().setValue("cards/deck", c.kept);
        TableFixture table(IdentityDeal());
        // The built-in deck shows until the kept one is read.
        const QImage builtIn = ShownBack(table);
        if (c.refused) {
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = table.window->findChild<QMessageBox*>("msgDECK")) != nullptr);
            QCOMPARE(box->text(), DeckRefusalText({c.kept, c.kept, c.fault}));
            box->accept();
        } else {
            QTRY_VERIFY2(ShownBack(table) != builtIn, c.name);
        }
        QCOMPARE(table.window->extraSettings().deck, c.kept);
        QCOMPARE(ShownBack(table) != builtIn, c.ownBack);
        // The stock pile shows the same back as the cards.
        QCOMPARE(DealtStock(table) != builtInStock, c.ownBack);
    }
}

// Each fault has its own words, with the deck's name in them.
void DeckChoiceTest::aRefusedDeckIsToldWhy() {
    using assets::DeckFault;
    struct Case {
        std::optional<DeckFault> fault;
        const char* said;
    };
    const Case cases[] = {
        {std::nullopt, "カードの絵柄「Paris」が見つかりません。標準の絵柄を使います。"},
        {DeckFault::kNoFile, "カードの絵柄「Paris」のファイルが読めません。標準の絵柄を使います。"},
        {DeckFault::kTooLarge,
         "カードの絵柄「Paris」のファイルが大きすぎます。標準の絵柄を使います。"},
        {DeckFault::kNotSvg,
         "カードの絵柄「Paris」のファイルはSVGではありません。標準の絵柄を使います。"},
        {DeckFault::kDamaged,
         "カードの絵柄「Paris」のファイルが壊れています。標準の絵柄を使います。"},
        {DeckFault::kMissingFace,
         "カードの絵柄「Paris」には足りないカードがあります。標準の絵柄を使います。"},
    };
    for (const Case& c : cases) {
        QCOMPARE(
            DeckRefusalText({QStringLiteral("svg-gm-paris"), QStringLiteral("Paris"), c.fault}),
            QString::fromUtf8(c.said));
    }
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::DeckChoiceTest>(argc, argv);
}

#include "deck_choice_test.moc"
