/*
 * Builds the score frame's widgets at their table places and lets the window fill and colour them
 * later. The constructor creates an options button, a heading per player, a numbered label per
 * game, a total heading, the score cells, a hidden outcome label, and save and load buttons. It
 * keeps pointers to the widgets it later changes. The setters only change the texts and colours of
 * those labels. The buttons' enabled state comes from two flags combined in UpdateButtons.
 */
#include "ui/table/score_table.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/media/game_language.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"

namespace nuboteru {

// The frame is the parent of every label and button made here.
ScoreTable::ScoreTable(QWidget* window) {
    using namespace layout;
    frame_ = new GameFrame(window);
    frame_->setObjectName(QStringLiteral("fraSCORE"));
    PlaceInTable(frame_, kScoreFramePlace);
    SetTableFont(frame_, GameFont(kSmallFont));
    SetBack(frame_, kWindowBack);

    option_ = MakeButton(frame_, {.name = QStringLiteral("cmdOPTION"),
                                  .place = kOptionPlace,
                                  .caption = QStringLiteral("!"),
                                  .back = kOptionBack,
                                  .toolTip = QCoreApplication::translate("Table", "ｵﾌﾟｼｮﾝ")});
    // Players are numbered from 1, so player p's heading is stored at index p - 1 and named from
    // lblNAME1 upward.
    for (Player p = 1; p <= kPlayers; ++p) {
        headings_[p - 1] = MakeLabel(frame_, {.name = QStringLiteral("lblNAME%1").arg(p),
                                              .place = HeadingPlace(p),
                                              .look = {.back = kNameBack}});
    }
    for (int g = 1; g <= kGamesPerMatch; ++g) {
        games_[g - 1] = MakeLabel(frame_, {.name = QStringLiteral("lblGAME%1").arg(g),
                                           .place = GamePlace(g),
                                           .text = QString::number(g),
                                           .look = {.back = kGameHeadingBack}});
    }
    MakeLabel(frame_, {.name = QStringLiteral("Label6"),
                       .place = kTotalHeadingPlace,
                       //: The heading of the score table's row of totals, 19 pixels wide
                       .text = QCoreApplication::translate("Table", "計"),
                       .look = {.back = kGameHeadingBack}});
    // Cells are indexed from 0. Those from kTotalCell on take the totals' background, and the
    // others take the ordinary cell background.
    for (int k = 0; k < kScoreCells; ++k) {
        cells_[k] = MakeLabel(frame_, {.name = QStringLiteral("lblDISPSCORE%1").arg(k),
                                       .place = CellPlace(k),
                                       .look = {.back = k >= kTotalCell ? kTotalBack : kCellBack}});
    }
    outcome_ = MakeLabel(frame_, {.name = QStringLiteral("lblRESULT"),
                                  .place = kOutcomePlace,
                                  .look = {.text = kRedText,
                                           .border = false,
                                           .align = Qt::AlignRight | Qt::AlignVCenter,
                                           .bold = true}});
    // The face has no bold of its own: the bold drawn for it inks a Latin
    // letter a pixel or two past its width, which the last letter of a
    // right-aligned English line would lose at the label's edge (a Japanese
    // one ends in a kana's own margin).
    if (CurrentLanguage() == GameLanguage::kEnglish) {
        outcome_->setIndent(3);
    }
    // The outcome stays hidden until SetOutcome gives it non-empty text.
    outcome_->hide();
    save_ = MakeButton(frame_,
                       {.name = QStringLiteral("cmdDATASAVE"),
                        .place = kSavePlace,
                        //: A button 81 pixels wide: saves the match as a record
                        .caption = QCoreApplication::translate("Table", "保存"),
                        .back = kSaveBack,
                        .toolTip = QCoreApplication::translate("Table", "ｹﾞｰﾑﾃﾞｰﾀを保存します")});
    load_ = MakeButton(
        frame_, {.name = QStringLiteral("cmdLOAD"),
                 .place = kLoadPlace,
                 //: A button 81 pixels wide: brings back a saved record
                 .caption = QCoreApplication::translate("Table", "読込"),
                 .back = kLoadBack,
                 .toolTip = QCoreApplication::translate("Table", "過去のﾃﾞｰﾀを呼び出します")});
}

void ScoreTable::SetCell(int index, const QString& text) {
    cell(index)->setText(text);
}

// An empty text hides the label instead of leaving it blank on screen. The accessible name is kept
// equal to the shown text.
void ScoreTable::SetOutcome(const QString& text) {
    outcome_->setText(text);
    outcome_->setAccessibleName(text);
    outcome_->setVisible(!text.isEmpty());
}

void ScoreTable::SetHeading(Player p, const QString& text) {
    heading(p)->setText(text);
}

// A winner's heading turns white on the winner background. Otherwise it goes back to black on the
// name background it was made with.
void ScoreTable::SetWinner(Player p, bool winner) {
    QLabel* label = heading(p);
    if (winner) {
        SetLabelColours(label, layout::kWinnerBack, qRgb(0xFF, 0xFF, 0xFF));
    } else {
        SetLabelColours(label, layout::kNameBack, qRgb(0, 0, 0));
    }
}

// Only the text colour changes, to red or black, and the background stays the game-heading one.
void ScoreTable::SetGameRed(int game, bool red) {
    QLabel* label = this->game(game);
    SetLabelColours(label, layout::kGameHeadingBack, red ? layout::kRedText : qRgb(0, 0, 0));
}

void ScoreTable::SetCaption(const QString& text) {
    frame_->setTitle(text);
}

// The flag is stored and all three buttons are set again together, so the order of SetFrameEnabled
// and SetSaveEnabled calls does not matter.
void ScoreTable::SetFrameEnabled(bool enabled) {
    frameEnabled_ = enabled;
    UpdateButtons();
}

void ScoreTable::SetSaveEnabled(bool enabled) {
    saveEnabled_ = enabled;
    UpdateButtons();
}

// Save needs both flags, while options and load follow only the frame flag. For example,
// SetSaveEnabled(true) while the frame is disabled leaves save disabled until
// SetFrameEnabled(true).
void ScoreTable::UpdateButtons() {
    option_->setEnabled(frameEnabled_);
    load_->setEnabled(frameEnabled_);
    save_->setEnabled(frameEnabled_ && saveEnabled_);
}

}  // namespace nuboteru
