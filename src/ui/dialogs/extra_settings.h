// The settings the game has beyond its options file: how strong the
// computers play, the marks of the cards that may be played, the
// four-colour deck, the card deck, the sound, the pace between turns, the human's hand
// shown sorted, whether a game in progress is kept for the next start, and
// the language the game speaks from its next start. They live in the user's config (QSettings),
// never in "Option.txt" or "Gamer.txt", whose formats stay as they are; what is not set there gives
// the game exactly as it always was.
#pragma once

#include <array>
#include <optional>

#include "card_decks.h"
#include "ui/dialogs/form_style.h"
#include "ui/media/game_language.h"
#include "ui/table/deck_loading.h"

class QAbstractButton;
class QComboBox;
class QLabel;

namespace nuboteru {

// The pause between two turns: about a second as the game always played,
// or slower, or faster.
enum class TurnPace { kStandard, kSlower, kFaster };

// The pause's milliseconds.
int TurnPaceMilliseconds(TurnPace pace);

struct ExtraSettings {
    bool strongComputers = false;  // コンピュータの強さ: 強い (else 標準), for all three
    bool playableMarks = true;     // the human's playable cards marked, the others dimmed
    bool fourColour = false;       // clubs green and diamonds blue
    // カードの絵柄: the folder of a deck of the desktop ("svg-oxygen"), or
    // the built-in deck's, which every card looked like before.
    QString deck = QString::fromLatin1(assets::kBuiltInDeck);
    bool muted = false;                   // 音を消す
    TurnPace pace = TurnPace::kStandard;  // ターンの間
    bool sortedHand = false;              // the human's hand shown by suit and number
    bool keepGame = true;                 // 終了時のゲームを次回に続ける
    // 言語: none follows the desktop. A running game keeps the language it
    // started in; the choice is read at the next start.
    std::optional<GameLanguage> language = std::nullopt;

    bool operator==(const ExtraSettings&) const = default;

    // From the user's config; a key that is missing or unreadable keeps its
    // default.
    static ExtraSettings Load();
    void Save() const;
};

// The language kept from 追加設定 in the user's config: "ja", "en", or ""
// when the desktop's is followed (nothing kept, or a word the game does not
// know). The program's start reads it.
QString KeptLanguageChoice();

// 追加設定: the settings, OK and ｷｬﾝｾﾙ.
//
// Controls: optSTANDARD and optSTRONG (コンピュータの強さ), chkMARKS,
// chkFOURCOLOUR, chkMUTE, chkSORTHAND, chkKEEPGAME, optPACESTANDARD, optPACESLOW
// and optPACEFAST (ターンの間), cmdOK, cmdCANCEL, and below them cboLANGUAGE
// (言語 / Language: the desktop's, 日本語 or English, each language written in
// itself so that a player who cannot read the other finds their own), and
// below that cboDECK (カードの絵柄: the built-in deck first, then every deck
// of the desktop by its name in the game's language) with lblDECKPREVIEW, a
// few of its cards and its back at the size the table draws them, read off
// the dialog's thread, and lblDECKNOTE, which tells of a deck being read or
// refused.
class ExtraSettingsForm : public form::FormDialog {
    Q_OBJECT

  public:
    ExtraSettingsForm(QWidget* parent, const ExtraSettings& current);

    // What the controls say now.
    ExtraSettings chosen() const;

  private:
    void BuildStrength(bool strong);
    // The ticks from 出せるカードに印を付ける to 終了時のゲームを次回に続ける.
    void BuildTicks(const ExtraSettings& current);
    void BuildPace(TurnPace chosen);
    void BuildButtons();
    void BuildLanguage(std::optional<GameLanguage> chosen);
    void BuildDeck(const QString& chosen);
    // Reads the deck the list shows, in the colours the tick says, and shows
    // it in the preview once read.
    void PreviewDeck();
    void ShowPreview(DeckArt art);
    // The cards of `art` spread over the preview (or the built-in ones, and
    // why, for a refused deck).
    QPixmap PreviewPicture(DeckArt art);

    QAbstractButton* strong_ = nullptr;
    QAbstractButton* marks_ = nullptr;
    QAbstractButton* fourColour_ = nullptr;
    QAbstractButton* muted_ = nullptr;
    std::array<QAbstractButton*, 3> pace_{};  // in TurnPace's order
    QAbstractButton* sortedHand_ = nullptr;
    QAbstractButton* keepGame_ = nullptr;
    QComboBox* language_ = nullptr;
    QComboBox* deck_ = nullptr;
    QLabel* deckPreview_ = nullptr;
    QLabel* deckNote_ = nullptr;
    DeckLoader previewLoader_;
};

// Opens 追加設定 over parent and returns what was chosen with OK, or nothing
// after ｷｬﾝｾﾙ, Esc or the close box. The caller saves and applies it.
std::optional<ExtraSettings> RunExtraSettingsDialog(QWidget* parent, const ExtraSettings& current);

}  // namespace nuboteru
