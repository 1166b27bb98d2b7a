// The score frame, fraSCORE: the options button "!", the player names as
// column headings, the game numbers as row headings, the 24 score cells,
// the total row, 保存 and 読込. Its caption names the record last saved or
// resumed.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "game/card.h"
#include "game/score_table.h"

namespace nuboteru {

class ScoreTable {
  public:
    explicit ScoreTable(QWidget* window);

    void SetCell(int index, const QString& text);
    // The column heading of p: its name, white on red for the match winner.
    void SetHeading(Player p, const QString& text);
    // White on red for the match winner, else the usual colours.
    void SetWinner(Player p, bool winner);
    void SetGameRed(int game, bool red);
    void SetCaption(const QString& text);
    // Who went out, or who won the match, in words (lblRESULT); empty hides
    // it.
    void SetOutcome(const QString& text);
    QLabel* outcome() const { return outcome_; }
    // The frame's buttons take clicks only while the frame is enabled; 保存
    // also needs its own enabling.
    void SetFrameEnabled(bool enabled);
    void SetSaveEnabled(bool enabled);

    QGroupBox* frame() const { return frame_; }
    QPushButton* option() const { return option_; }
    QPushButton* save() const { return save_; }
    QPushButton* load() const { return load_; }
    QLabel* cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    QLabel* heading(Player p) const { return headings_.at(static_cast<std::size_t>(p - 1)); }
    QLabel* game(int game) const { return games_.at(static_cast<std::size_t>(game - 1)); }

  private:
    void UpdateButtons();

    QGroupBox* frame_;
    QPushButton* option_;
    QPushButton* save_;
    QPushButton* load_;
    QLabel* outcome_ = nullptr;
    std::array<QLabel*, kPlayers> headings_{};
    std::array<QLabel*, kGamesPerMatch> games_{};
    std::array<QLabel*, kScoreCells> cells_{};
    bool frameEnabled_ = true;
    bool saveEnabled_ = true;
};

}  // namespace nuboteru
