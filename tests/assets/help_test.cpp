// The help document: a compiled HTML help file holding every page; and the
// pages themselves, as the game's help window reads them out of the
// program's resources, in Japanese and in English.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <cstdint>

#include "assets.h"

namespace {

std::uint32_t le32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    }
    return v;
}

// The document the build writes beside the programs, which the install
// takes.
QByteArray helpDocument() {
    QFile f(QStringLiteral(NUBOTERU_HELP_DOCUMENT));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << NUBOTERU_HELP_DOCUMENT;
    return f.readAll();
}

TEST(HelpDocument, HasTheHeadersOfACompiledHelpFile) {
    const QByteArray chm = helpDocument();
    ASSERT_GT(chm.size(), 0x60);
    EXPECT_EQ(chm.left(4), QByteArray("ITSF"));
    EXPECT_EQ(le32(chm, 4), 3u);     // version
    EXPECT_EQ(le32(chm, 8), 0x60u);  // header length
    EXPECT_EQ(le32(chm, 20), 0x411u) << "the language is Japanese";
    EXPECT_EQ(le32(chm, 0x10), 0u) << "the compile time is left out, for the same bytes each build";
    // The directory header sits where the header's section table says.
    const std::uint32_t directory = le32(chm, 0x48);
    ASSERT_LT(directory + 4, static_cast<std::uint32_t>(chm.size()));
    EXPECT_EQ(chm.mid(directory, 4), QByteArray("ITSP"));
}

TEST(HelpDocument, HoldsEveryPageAndTheContents) {
    const QByteArray chm = helpDocument();
    for (const char* name :
         {"/index.html", "/rules.html", "/table.html", "/buttons.html", "/options.html",
          "/records.html", "/style.css", "/toc.hhc", "/#SYSTEM"}) {
        EXPECT_TRUE(chm.contains(name)) << name;
    }
}

// The game shows its pages in a window of its own and has the desktop open
// the compiled file only on request; a copy of the file in the program's
// resources would only make the program larger.
TEST(HelpDocument, IsNotCompiledIntoTheGame) {
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/help/tosvika.chm")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/cards/deck.svgz")));  // the resources are there
}

}  // namespace

namespace {

const char* const kPages[] = {"index.html",   "rules.html",   "table.html",
                              "buttons.html", "options.html", "records.html"};

struct Language {
    const char* word;
    const char* heading;  // what the contents page's first heading says
};
const Language kLanguages[] = {{"ja", "新ヌボテル"}, {"en", "Shin Nuboteru"}};

QString ReadPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every address a page names: its links, its style sheet and its pictures,
// in the order they stand.
QStringList Addresses(const QString& html) {
    static const QRegularExpression address(
        QStringLiteral(R"re(<(?:a|link|img)\b[^>]*\b(?:href|src)\s*=\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const QRegularExpressionMatch& match : address.globalMatch(html)) {
        found << match.captured(1);
    }
    return found;
}

}  // namespace

// Each page of each language is in the resources, reads as UTF-8, and
// every link, style sheet and picture on it is a file of the same language
// that is there too: nothing leads to a page that is missing or to the
// other language's pages.
TEST(HelpPages, EveryPageAndEverythingItNamesIsThere) {
    for (const Language& language : kLanguages) {
        const QString word = QString::fromLatin1(language.word);
        for (const char* name : kPages) {
            const QString path = assets::helpPagePath(word, QString::fromLatin1(name));
            SCOPED_TRACE(path.toStdString());
            const QString html = ReadPage(path);
            ASSERT_FALSE(html.isEmpty());
            EXPECT_FALSE(html.contains(QChar::ReplacementCharacter)) << "not UTF-8";
            EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(word)));
            const QStringList addresses = Addresses(html);
            EXPECT_TRUE(addresses.contains(QStringLiteral("style.css")));
            for (const QString& address : addresses) {
                const QUrl url(address);
                if (url.scheme() == QLatin1String("http") ||
                    url.scheme() == QLatin1String("https")) {
                    continue;
                }
                EXPECT_TRUE(url.isRelative() && !address.contains(QLatin1Char('/')))
                    << address.toStdString() << ": not a file beside the page";
                EXPECT_TRUE(QFile::exists(assets::helpPagePath(word, url.path())))
                    << address.toStdString();
            }
        }
        EXPECT_TRUE(ReadPage(assets::helpPagePath(word, QStringLiteral("index.html")))
                        .contains(QStringLiteral("<h1>%1</h1>").arg(language.heading)));
    }
}

// The English pages are the Japanese ones translated: the same files, and
// on each page the same links and pictures in the same order.
TEST(HelpPages, TheEnglishPagesHaveTheJapanesePagesLinks) {
    const QStringList files = QDir(QStringLiteral(":/help/en")).entryList(QDir::Files);
    const QStringList japanese = QDir(QStringLiteral(":/help")).entryList(QDir::Files);
    EXPECT_EQ(files, japanese);
    EXPECT_TRUE(files.contains(QStringLiteral("style.css")));
    for (const char* name : kPages) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Addresses(ReadPage(assets::helpPagePath("en", QString::fromLatin1(name)))),
                  Addresses(ReadPage(assets::helpPagePath("ja", QString::fromLatin1(name)))));
    }
}
