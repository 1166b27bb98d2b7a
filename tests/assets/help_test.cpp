// The help document: a compiled HTML help file holding every page.

#include <gtest/gtest.h>

#include <QFile>
#include <cstdint>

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

// The game has the desktop open the file; a copy in the program's
// resources would only make the program larger.
TEST(HelpDocument, IsNotCompiledIntoTheGame) {
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/help/tosvika.chm")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/cards/deck.svgz")));  // the resources are there
}

}  // namespace
