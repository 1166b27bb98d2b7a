// The language the game speaks: Japanese, its own, or English.
//
// Japanese is the language every text is written in; English is a
// translation loaded at start (translations/nuboteru_en.ts, compiled to a
// .qm file). One language holds for a whole run: the program decides it
// before the first window (from --language, else the choice kept from
// 追加設定, else the desktop's languages) and never changes it while
// running, so a choice made in 追加設定 takes effect on the next start.
// What the game keeps in its files never depends on it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace nuboteru {

enum class GameLanguage { kJapanese, kEnglish };

// The key in the user's config (QSettings) that keeps 追加設定's choice:
// "ja", "en", or missing/empty to follow the desktop.
inline constexpr char kLanguageKey[] = "ui/language";

// "ja" -> Japanese, "en" -> English; anything else (the desktop's, empty,
// an unknown word) -> nullopt.
std::optional<GameLanguage> ParseLanguage(const QString& word);
// "ja" or "en".
QString LanguageWord(GameLanguage language);

// The desktop's language: the first of `uiLanguages` (as
// QLocale::system().uiLanguages() gives them, "en-GB", "ja-JP", "C") that
// the game speaks. Japanese for a Japanese language and for the C and POSIX
// locales; English for an English one, and for a list without either.
GameLanguage DesktopLanguage(const QStringList& uiLanguages);

// The language of a run: the command line's, else the one kept from
// 追加設定 (`kept`, the word under kLanguageKey; empty or unknown follows
// the desktop), else the desktop's.
GameLanguage ChooseLanguage(std::optional<GameLanguage> commandLine, const QString& kept,
                            const QStringList& uiLanguages);

// Makes `app` speak `language` for the rest of the run, and sets it as the
// current language: English loads the game's catalogue (built into the
// program) and Qt's own for its standard buttons and dialogs; Japanese
// only Qt's, the game's texts being Japanese already. A catalogue that
// can't be loaded leaves those texts in Japanese; false says so.
bool InstallTranslations(QCoreApplication& app, GameLanguage language);

// The language of this run, as the program set it at start (Japanese until
// then, which is what the tests without a translation see).
GameLanguage CurrentLanguage();
void SetCurrentLanguage(GameLanguage language);

}  // namespace nuboteru
