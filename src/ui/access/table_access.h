// What a screen reader is told about the card table: a name and a role for
// every control and every card the player can see.
//
// - A hand row is a list named after its player and how many cards it holds
//   ("Com1 5枚"); each card in it is an item named by rank and suit
//   ("ﾊｰﾄのA", "ジョーカー"), or "裏向きのカード" for a card seen from the back.
//   While the human is offered a move, the human's cards say whether they may
//   be played, and the card under the keyboard's focus has the focus.
// - The field card and the declared card are pictures named by their card;
//   the score cells name their game, their player and their score.
// - A button whose caption is a sign ("?", "!") is named by its tooltip.
//
// Like the window, it learns what the table shows from the table's events.
// It reaches the table's widgets through the typed pointers the window hands
// over (TableWidgets), never by their object names; a screen reader's
// question about a picture box is answered by asking it which box that is,
// each time, so that it does not matter which of the two Qt makes first.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "match/table_events.h"
#include "ui/table/playback.h"
#include "ui/table/table_widgets.h"

class QWidget;

namespace nuboteru {

class CardFocus;

// The name of a card picture: "ﾊｰﾄのA", "ジョーカー", "裏向きのカード".
QString CardAccessibleName(Picture picture);

class TableAccess : public QObject, public TableView {
    Q_OBJECT

  public:
    // `focus` is the keyboard's focus on the human's cards.
    TableAccess(const TableWidgets& table, CardFocus& focus);

    void Show(const TableEvent& event) override;

    // The player whose hand row `box` is, else 0.
    Player RowOf(const QWidget* box) const;
    // The card back that opens the about box, pressed like a button.
    bool IsAboutCard(const QWidget* box) const { return box == table_.about; }

    // The cards row p shows now, in hand order (a flying card's gap left out).
    const std::vector<Picture>& Cards(Player p) const {
        return cards_.at(static_cast<std::size_t>(p - 1));
    }
    CardFocus& focus() const { return focus_; }

  private:
    void NameRow(Player p, bool cardsChanged = false);
    void NameCell(int index);
    void NobodysTurn();

    TableWidgets table_;
    CardFocus& focus_;
    std::array<std::vector<Picture>, kPlayers> cards_{};
    // The order's way in the row whose turn it is (+1 or -1), else 0.
    std::array<int, kPlayers> turn_{};
    bool gameOver_ = false;  // from a game's end to the next game's start
};

}  // namespace nuboteru
