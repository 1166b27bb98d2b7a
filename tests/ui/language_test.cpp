// Which language the game speaks, and that the English catalogue built into
// the program is there and complete enough to change what the player reads.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <optional>

#include "ui/media/game_language.h"
#include "ui/media/usage.h"

namespace nuboteru {
namespace {

constexpr auto kJa = GameLanguage::kJapanese;
constexpr auto kEn = GameLanguage::kEnglish;

// Each case lists the desktop's languages in order of preference, and the first one the game
// speaks decides. "C" and "POSIX" count as Japanese, and a list with neither language falls back
// to English. For example, {"fr-FR", "fr", "ja"} passes over both French entries and lands on
// Japanese.
TEST(GameLanguageTest, TheDesktopsFirstLanguageTheGameSpeaksWins) {
    struct Case {
        const char* name;
        QStringList uiLanguages;
        GameLanguage spoken;
    };
    const Case cases[] = {
        {"Japanese desktop", {"ja-JP", "ja"}, kJa},
        {"C locale", {"C"}, kJa},
        {"POSIX locale", {"POSIX"}, kJa},
        {"English desktop", {"en-GB", "en"}, kEn},
        {"American desktop", {"en-US"}, kEn},
        {"French first, Japanese next", {"fr-FR", "fr", "ja"}, kJa},
        {"French first, English next", {"fr-FR", "en-US"}, kEn},
        {"only languages without a translation", {"de-DE", "fr"}, kEn},
        {"nothing at all", {}, kEn},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopLanguage(c.uiLanguages), c.spoken) << c.name;
    }
}

// A language given on the command line always wins. Without one, a kept word that parses wins. An
// empty kept word, or an unknown one such as "klingon", leaves the choice to the desktop.
TEST(GameLanguageTest, CommandLineThenKeptChoiceThenDesktop) {
    struct Case {
        const char* name;
        std::optional<GameLanguage> commandLine;
        const char* kept;
        QStringList desktop;
        GameLanguage spoken;
    };
    const Case cases[] = {
        {"the command line over the kept choice", kEn, "ja", {"ja"}, kEn},
        {"the command line over the desktop", kJa, "", {"en-US"}, kJa},
        {"the kept choice over the desktop", std::nullopt, "en", {"ja-JP"}, kEn},
        {"kept Japanese on an English desktop", std::nullopt, "ja", {"en-US"}, kJa},
        {"no kept choice follows the desktop", std::nullopt, "", {"en-US"}, kEn},
        {"an unknown kept word follows the desktop", std::nullopt, "klingon", {"ja"}, kJa},
    };
    for (const Case& c : cases) {
        // fromLatin1 turns the case's C string into the kept word, so "" gives an empty QString
        // rather than a null pointer.
        EXPECT_EQ(ChooseLanguage(c.commandLine, QString::fromLatin1(c.kept), c.desktop), c.spoken)
            << c.name;
    }
}

// ParseLanguage undoes LanguageWord for both languages, while an empty string and the capitalised
// "EN" are refused.
TEST(GameLanguageTest, WordsGoBothWays) {
    for (const GameLanguage language : {kJa, kEn}) {
        EXPECT_EQ(ParseLanguage(LanguageWord(language)), language);
    }
    EXPECT_EQ(ParseLanguage(QString()), std::nullopt);
    EXPECT_EQ(ParseLanguage(QStringLiteral("EN")), std::nullopt);
}

// The catalogue is loaded from the program's own resources: English changes
// the usage, Japanese leaves it in its source words.
TEST(GameLanguageTest, TheEnglishCatalogueIsBuiltIn) {
    int argc = 1;
    char name[] = "language_test";
    char* argv[] = {name, nullptr};
    // Qt keeps references to argc and argv for the application's whole life, so they live in
    // locals that outlast app.
    QCoreApplication app(argc, argv);
    // No catalogue is installed yet, so the usage comes out in its Japanese source words.
    const QString japanese = UsageText(QStringLiteral("/d"), QStringLiteral("/m"));
    EXPECT_TRUE(japanese.contains(QStringLiteral("時計の代わりに")));

    ASSERT_TRUE(InstallTranslations(app, kEn));
    EXPECT_EQ(CurrentLanguage(), kEn);
    const QString english = UsageText(QStringLiteral("/d"), QStringLiteral("/m"));
    EXPECT_TRUE(english.startsWith(QStringLiteral("usage: nuboteru ")));
    EXPECT_TRUE(english.contains(QStringLiteral("deal from the generator seeded with N")));
    // Each folder argument stands on its own indented line in the English text.
    EXPECT_TRUE(english.contains(QStringLiteral("\n  /d\n"))) << "the folders fill the places";
    EXPECT_FALSE(english.contains(QStringLiteral("時計")));
    // Puts the current language back to Japanese so that later tests do not start in English.
    SetCurrentLanguage(kJa);
}

}  // namespace
}  // namespace nuboteru
