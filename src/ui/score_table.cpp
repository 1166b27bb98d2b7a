/*
 * Builds the score frame in the table's window and changes what it shows. The constructor makes,
 * in order, the option button, a heading per player, a heading per game, the total heading, the
 * score cells and the save and load buttons, keeping pointers to those that change later. The
 * setters change texts and colours of those labels. The buttons' enabled state depends on two
 * flags together, so it is worked out again from both whenever either changes.
 */
#include "ui/score_table.h"

#include <QPainter>

#include "ui/controls.h"
#include "ui/game_font.h"

namespace nuboteru {

ScoreTable::ScoreTable(QWidget* window) {
    using namespace layout;
    frame_ = new GameFrame(window);
    frame_->setObjectName(QStringLiteral("fraSCORE"));
    PlaceInTable(frame_, kScoreFramePlace);
    SetTableFont(frame_, GameFont(kSmallFont));
    SetBack(frame_, kWindowBack);

    option_ = MakeButton(frame_, QStringLiteral("cmdOPTION"), kOptionPlace, QStringLiteral("!"),
                         kOptionBack, QStringLiteral("ｵﾌﾟｼｮﾝ"));
    // Players count from 1, so player p's heading sits at p - 1; games below do the same, while
    // the cells count from 0.
    for (Player p = 1; p <= kPlayers; ++p) {
        headings_[p - 1] = MakeLabel(frame_, QStringLiteral("lblNAME%1").arg(p), HeadingPlace(p),
                                     {}, {.back = kNameBack});
    }
    for (int g = 1; g <= kGamesPerMatch; ++g) {
        games_[g - 1] = MakeLabel(frame_, QStringLiteral("lblGAME%1").arg(g), GamePlace(g),
                                  QString::number(g), {.back = kGameHeadingBack});
    }
    MakeLabel(frame_, QStringLiteral("Label6"), kTotalHeadingPlace, QStringLiteral("計"),
              {.back = kGameHeadingBack});
    for (int k = 0; k < kScoreCells; ++k) {
        // Cells from kTotalCell on get the totals' background; those before it get the ordinary
        // cells' background.
        cells_[k] = MakeLabel(frame_, QStringLiteral("lblDISPSCORE%1").arg(k), CellPlace(k), {},
                              {.back = k >= kTotalCell ? kTotalBack : kCellBack});
    }
    save_ = MakeButton(frame_, QStringLiteral("cmdDATASAVE"), kSavePlace, QStringLiteral("保存"),
                       kSaveBack, QStringLiteral("ｹﾞｰﾑﾃﾞｰﾀを保存します"));
    load_ = MakeButton(frame_, QStringLiteral("cmdLOAD"), kLoadPlace, QStringLiteral("読込"),
                       kLoadBack, QStringLiteral("過去のﾃﾞｰﾀを呼び出します"));
}

void ScoreTable::SetCell(int index, const QString& text) {
    cell(index)->setText(text);
}

void ScoreTable::SetHeading(Player p, const QString& text) {
    heading(p)->setText(text);
}

void ScoreTable::SetWinner(Player p, bool winner) {
    QLabel* label = heading(p);
    // White on the winner's background; otherwise it is set back to black on the name background,
    // so a former winner shows plainly again.
    if (winner) {
        SetLabelColours(label, layout::kWinnerBack, qRgb(0xFF, 0xFF, 0xFF));
    } else {
        SetLabelColours(label, layout::kNameBack, qRgb(0, 0, 0));
    }
}

void ScoreTable::SetGameRed(int game, bool red) {
    // The parameter named game hides the member function game, so the call needs this->.
    QLabel* label = this->game(game);
    SetLabelColours(label, layout::kGameHeadingBack, red ? layout::kRedText : qRgb(0, 0, 0));
}

void ScoreTable::SetCaption(const QString& text) {
    frame_->setTitle(text);
}

void ScoreTable::SetFrameEnabled(bool enabled) {
    frameEnabled_ = enabled;
    UpdateButtons();
}

void ScoreTable::SetSaveEnabled(bool enabled) {
    saveEnabled_ = enabled;
    UpdateButtons();
}

// Option and load follow the frame alone; save needs both flags. For example, frame enabled and
// save disabled leaves option and load on and save off. Either setter calls this, so the order of
// the two calls does not matter.
void ScoreTable::UpdateButtons() {
    option_->setEnabled(frameEnabled_);
    load_->setEnabled(frameEnabled_);
    save_->setEnabled(frameEnabled_ && saveEnabled_);
}

}  // namespace nuboteru
