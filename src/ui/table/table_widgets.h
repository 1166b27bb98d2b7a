// The table's widgets that the keyboard and the screen reader work on, as
// typed pointers the window hands over once it has built them.
//
// The widgets keep the object names of the game's design (picSPACE1,
// cmdCONT, ...) for the tests and the screen reader's tools to find them;
// the window's own code reaches them only through these members, so that a
// widget renamed or gone is a compile error, never a silent miss.
//
// Every pointer is set by the window and lives as long as the window; the
// rows, the score table and the stock are the window's own objects.
#pragma once

#include <array>

#include "game/card.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace nuboteru {

class HandRow;
class PictureBox;
class ScoreTable;
class StockArea;

struct TableWidgets {
    QWidget* window = nullptr;
    std::array<const HandRow*, kPlayers> rows{};  // rows[p - 1] is player p's
    const ScoreTable* score = nullptr;
    const StockArea* stock = nullptr;
    PictureBox* field = nullptr;     // the field card
    PictureBox* declared = nullptr;  // the card an 8 declared
    PictureBox* about = nullptr;     // the card back that opens the about box
    PictureBox* marker = nullptr;    // whose turn it is
    QPushButton* start = nullptr;    // ｹﾞｰﾑ開始
    QPushButton* end = nullptr;      // 終了
    QPushButton* cont = nullptr;     // 継続
    QPushButton* stop = nullptr;     // 中断
    QCheckBox* sameCard = nullptr;   // the continuation panel's choices
    QCheckBox* redo = nullptr;
    QCheckBox* keepLeader = nullptr;
    QPushButton* go = nullptr;  // 次のｹﾞｰﾑ
    QCheckBox* autoplay = nullptr;
    QPushButton* help = nullptr;
};

}  // namespace nuboteru
