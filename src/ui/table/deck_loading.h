// The card art of a chosen deck, made off the window's thread.
//
// A deck of the desktop may take a second to read and its first cards as
// long to draw, so the window never does either itself: MakeDeckArt reads
// the deck and draws its 54 cards at the size the table shows them, and its
// stock pile, on a thread that ends when it is done, and DeckLoader hands
// the finished art (or why the deck was refused) back on the window's
// thread. Only the last load asked for is answered: a choice made again
// while one is read replaces it. The built-in deck needs no reading and is
// made at once.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "card_decks.h"
#include "ui/table/card_art.h"

namespace nuboteru {

struct DeckChoice {
    QString folder;  // assets::kBuiltInDeck, or a deck of the desktop
    bool fourColour = false;
    qreal ratio = 1.0;       // the screen's device pixel ratio
    QSize deviceSize;        // the size the cards are drawn at at once; empty draws none
    std::vector<int> drawn;  // the cards drawn at once; empty: all 54
    QStringList dataDirs;    // where the desktop's decks are
    bool pile = true;        // the stock pile drawn in the deck's back too

    bool operator==(const DeckChoice&) const = default;
};

// Why a chosen deck is not used, and whose it is.
struct DeckRefusal {
    QString folder;
    QString name;                            // as DeckName gives it, or the folder
    std::optional<assets::DeckFault> fault;  // none: no such deck on the desktop

    bool operator==(const DeckRefusal&) const = default;
};

using DeckArt = std::variant<CardArt, DeckRefusal>;

bool IsBuiltInDeck(const QString& folder);

// Reads the chosen deck and draws its cards at choice.deviceSize (and its
// stock pile, if asked): blocking, for a worker thread (or a test).
DeckArt MakeDeckArt(const DeckChoice& choice);

// The deck's name in the game's language: Name[ja] when it speaks Japanese
// and the deck has one, else Name.
QString DeckName(const assets::DeckEntry& deck);

// What the player is told of a refused deck, and that the standard deck is
// used instead.
QString DeckRefusalText(const DeckRefusal& refusal);

class DeckLoader : public QObject {
    Q_OBJECT

  public:
    using Done = std::function<void(DeckArt)>;
    explicit DeckLoader(QObject* parent = nullptr) : QObject(parent) {}

    // Makes the art on a worker and calls `done` with it here, unless another
    // Load came after this one (or the loader is gone). The built-in deck is
    // made at once and `done` called before Load returns; a load in flight
    // then goes unanswered.
    void Load(const DeckChoice& choice, Done done);
    // True while a load is still to be answered.
    bool busy() const { return answered_ != asked_; }

  private:
    quint64 asked_ = 0;
    quint64 answered_ = 0;
};

}  // namespace nuboteru
