#include "ui/access/table_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>

#include "game/score_table.h"
#include "ui/access/card_focus.h"
#include "ui/table/hand_row.h"
#include "ui/table/picture_box.h"
#include "ui/table/score_table.h"
#include "ui/table/stock_pile.h"
#include "ui/table/table_words.h"

namespace nuboteru {

namespace {

// The screen reader's side of the window `box` lies in, if it has one.
const TableAccess* AccessOf(const QWidget& box) {
    for (const QObject* child : box.window()->children()) {
        if (const auto* access = qobject_cast<const TableAccess*>(child)) {
            return access;
        }
    }
    return nullptr;
}

class BoxAccessible;

// One card of a hand row. It has no widget of its own; the row answers for
// it, and it reads what it shows from the row each time it is asked.
class CardAccessible final : public QAccessibleInterface {
  public:
    CardAccessible(BoxAccessible& row, int index) : row_(row), index_(index) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

  private:
    BoxAccessible& row_;
    int index_;  // 0-based hand position
};

// A picture box of the table. A hand row is a list of its cards, then the
// row's own labels and buttons; the card back that opens the about box is
// pressed like a button; any other box (the field card, the declared card,
// the stock) is a picture. Which a box is, it asks the table's screen reader
// side each time, so that it does not matter which comes first.
class BoxAccessible final : public QAccessibleWidget {
  public:
    explicit BoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}
    ~BoxAccessible() override {
        for (QAccessible::Id id : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    PictureBox& box() const { return *static_cast<PictureBox*>(widget()); }
    const TableAccess* access() const { return AccessOf(box()); }
    // The player whose row the box is, else 0.
    Player player() const {
        const TableAccess* a = access();
        return a != nullptr ? a->RowOf(widget()) : 0;
    }
    QAccessible::Role role() const override {
        const TableAccess* a = access();
        if (a != nullptr && a->RowOf(widget()) != 0) {
            return QAccessible::List;
        }
        return a != nullptr && a->IsAboutCard(widget()) ? QAccessible::Button
                                                        : QAccessible::Graphic;
    }
    int cardCount() const {
        const TableAccess* a = access();
        const Player p = player();
        return p != 0 ? static_cast<int>(a->Cards(p).size()) : 0;
    }
    Picture cardAt(int index) const {
        if (index < 0 || index >= cardCount()) {
            return kNoPicture;
        }
        return access()->Cards(player())[static_cast<std::size_t>(index)];
    }
    // The keyboard's focus, on the human's row only.
    const CardFocus* focus() const { return player() == kHuman ? &access()->focus() : nullptr; }

    QAccessibleInterface* card(int index) const {
        while (static_cast<int>(cards_.size()) <= index) {
            auto* made = new CardAccessible(const_cast<BoxAccessible&>(*this),
                                            static_cast<int>(cards_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(made));
            cards_.push_back(made);
        }
        return cards_[static_cast<std::size_t>(index)];
    }

    int childCount() const override { return cardCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) {
            return nullptr;
        }
        const int cards = cardCount();
        return index < cards ? card(index) : QAccessibleWidget::child(index - cards);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto found = std::find(cards_.begin(), cards_.end(), child);
        if (found != cards_.end()) {
            const int index = static_cast<int>(found - cards_.begin());
            return index < cardCount() ? index : -1;
        }
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : own + cardCount();
    }
    QAccessibleInterface* focusChild() const override {
        const CardFocus* f = focus();
        if (f != nullptr && f->open() && box().hasFocus()) {
            return card(f->position() - 1);
        }
        return QAccessibleWidget::focusChild();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The row's labels and buttons lie over the cards; later cards over
        // earlier ones.
        if (QAccessibleInterface* own = QAccessibleWidget::childAt(x, y)) {
            return own;
        }
        for (int index = cardCount() - 1; index >= 0; --index) {
            if (card(index)->rect().contains(x, y)) {
                return card(index);
            }
        }
        return nullptr;
    }

  private:
    mutable std::vector<CardAccessible*> cards_;
    mutable std::vector<QAccessible::Id> ids_;
};

QWindow* CardAccessible::window() const {
    return row_.window();
}

QAccessibleInterface* CardAccessible::parent() const {
    return &row_;
}

QString CardAccessible::text(QAccessible::Text t) const {
    if (index_ >= row_.cardCount()) {
        return {};
    }
    switch (t) {
        case QAccessible::Name:
            return CardAccessibleName(row_.cardAt(index_));
        case QAccessible::Description:
            if (const CardFocus* f = row_.focus(); f != nullptr && f->open()) {
                //: Said of a card in the human's hand while a move is offered
                return f->Playable(index_ + 1)
                           ? QCoreApplication::translate("TableWords", "出せます")
                           : QCoreApplication::translate("TableWords", "出せません");
            }
            return {};
        default:
            return {};
    }
}

QRect CardAccessible::rect() const {
    const int count = row_.cardCount();
    if (index_ >= count) {
        return {};
    }
    const QRect inRow = VisibleCardPartIn(row_.box(), index_ + 1, count).toAlignedRect();
    return {row_.box().mapToGlobal(inRow.topLeft()), inRow.size()};
}

QAccessible::State CardAccessible::state() const {
    QAccessible::State state;
    if (index_ >= row_.cardCount() || !row_.box().isVisible()) {
        state.invisible = true;
        return state;
    }
    if (const CardFocus* f = row_.focus(); f != nullptr && f->open()) {
        state.focusable = true;
        state.focused = f->position() == index_ + 1 && row_.box().hasFocus();
    }
    return state;
}

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<PictureBox*>(object);
    return box != nullptr ? new BoxAccessible(box) : nullptr;
}

// The turn marker while nobody's turn is told.
QString TurnMarkerName() {
    return QCoreApplication::translate("TableWords", "手番");
}

QString WithoutArrow(QString name) {
    while (name.startsWith(u'↑') || name.startsWith(u'↓')) {
        name.remove(0, 1);
    }
    return name;
}

}  // namespace

QString CardAccessibleName(Picture picture) {
    if (picture == kCardBack) {
        return QCoreApplication::translate("TableWords", "裏向きのカード");
    }
    if (picture >= 1 && picture <= kJoker) {
        return words::CardName(picture);
    }
    return {};
}

TableAccess::TableAccess(const TableWidgets& table, CardFocus& focus)
    : QObject(table.window), table_(table), focus_(focus) {
    setObjectName(QStringLiteral("tableAccess"));
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;

    // A sign on a button says little to a listener; its tooltip says it all.
    for (QAbstractButton* button : table.window->findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        const bool sign = std::none_of(caption.begin(), caption.end(),
                                       [](QChar c) { return c.isLetterOrNumber(); });
        if (sign && !button->toolTip().isEmpty()) {
            button->setAccessibleName(button->toolTip());
        }
    }
    //: The card back with the credits, which opens the about box
    table_.about->setAccessibleName(
        QCoreApplication::translate("TableWords", "新ヌボテルのﾊﾞｰｼﾞｮﾝ情報"));
    table_.stock->box()->setAccessibleName(QCoreApplication::translate("TableWords", "山札"));
    // The same words as the heading over the top card.
    table_.field->setAccessibleName(QCoreApplication::translate("Table", "場のカード"));
    table_.marker->setAccessibleName(TurnMarkerName());
    for (Player p = 1; p <= kPlayers; ++p) {
        NameRow(p);
    }
    for (int k = 0; k < kScoreCells; ++k) {
        NameCell(k);
    }
    connect(&focus_, &CardFocus::Moved, this, [this](int position) {
        if (position < 1) {
            return;
        }
        PictureBox* row = table_.rows[kHuman - 1]->box();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(row);
        if (list != nullptr && row->hasFocus()) {
            QAccessibleEvent moved(list->child(position - 1), QAccessible::Focus);
            QAccessible::updateAccessibility(&moved);
        }
    });
}

Player TableAccess::RowOf(const QWidget* box) const {
    for (Player p = 1; p <= kPlayers; ++p) {
        if (box == table_.rows[static_cast<std::size_t>(p - 1)]->box()) {
            return p;
        }
    }
    return 0;
}

void TableAccess::NameRow(Player p, bool cardsChanged) {
    const HandRow& hand = *table_.rows[static_cast<std::size_t>(p - 1)];
    PictureBox* row = hand.box();
    QLabel* name = hand.name();
    // Whose turn it is and which way the order runs, in words: the label
    // shows it only by an arrow.
    const QString player = WithoutArrow(name->text());
    const int way = turn_[static_cast<std::size_t>(p - 1)];
    const int cards = static_cast<int>(Cards(p).size());
    if (way == 0) {
        //: A hand row: its player and how many cards it holds
        row->setAccessibleName(
            QCoreApplication::translate("TableWords", "%1 %n枚", nullptr, cards).arg(player));
        name->setAccessibleName(player);
    } else {
        const QString turn = words::TurnOf(player, way);
        //: A hand row: its player, how many cards it holds, and whose turn it is
        //: ("Com1の番（下回り）")
        row->setAccessibleName(
            QCoreApplication::translate("TableWords", "%1 %n枚　%2", nullptr, cards)
                .arg(player, turn));
        name->setAccessibleName(turn);
        //: The turn marker: whose turn it is
        table_.marker->setAccessibleName(
            QCoreApplication::translate("TableWords", "手番：%1").arg(turn));
    }
    if (cardsChanged) {
        QAccessibleEvent changed(row, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
}

void TableAccess::NobodysTurn() {
    // The arrow a row's label may still show says nothing now.
    table_.marker->setAccessibleName(TurnMarkerName());
    turn_.fill(0);
    for (Player p = 1; p <= kPlayers; ++p) {
        NameRow(p);
    }
}

void TableAccess::NameCell(int index) {
    QLabel* cell = table_.score->cell(index);
    const QLabel* heading = table_.score->heading(index % kPlayers + 1);
    //: A score cell's row: the match's totals, or the game it holds the points of
    const QString row = index >= kTotalCell
                            ? QCoreApplication::translate("TableWords", "合計")
                            : QCoreApplication::translate("TableWords", "%1ゲーム目")
                                  .arg(QString::number(index / kPlayers + 1));
    //: A score cell: %1 its row ("2ゲーム目", "合計"), %2 the seat's name, %3 the points it shows
    cell->setAccessibleName(
        cell->text().isEmpty()
            ? QCoreApplication::translate("TableWords", "%1 %2").arg(row, heading->text())
            : QCoreApplication::translate("TableWords", "%1 %2 %3点", "a score cell")
                  .arg(row, heading->text(), cell->text()));
}

void TableAccess::Show(const TableEvent& event) {
    if (const auto* paint = std::get_if<PaintHand>(&event)) {
        cards_[static_cast<std::size_t>(paint->player - 1)] = paint->pictures;
        NameRow(paint->player, true);
    } else if (const auto* fly = std::get_if<FlyToField>(&event)) {
        std::vector<Picture> left;
        std::copy_if(fly->rowPictures.begin(), fly->rowPictures.end(), std::back_inserter(left),
                     [](Picture picture) { return picture != kNoPicture; });
        cards_[static_cast<std::size_t>(fly->player - 1)] = std::move(left);
        NameRow(fly->player, true);
    } else if (const auto* name = std::get_if<RowName>(&event)) {
        turn_[static_cast<std::size_t>(name->player - 1)] = gameOver_ ? 0 : name->direction;
        NameRow(name->player);
    } else if (const auto* marker = std::get_if<TurnMarker>(&event);
               marker && marker->player == 0) {
        NobodysTurn();
    } else if (const auto* offer = std::get_if<Offer>(&event); offer != nullptr) {
        // The human has moved: the turn is spent, though the arrow stays
        // until the card has landed and the next player is named.
        if (!offer->open && turn_[kHuman - 1] != 0) {
            turn_[kHuman - 1] = 0;
            NameRow(kHuman);
        }
    } else if (const auto* outcome = std::get_if<Outcome>(&event)) {
        // Words of an outcome stand from a game's end to the next game's
        // start: nobody's turn, whatever arrow the table leaves.
        gameOver_ = outcome->note != OutcomeNote::kNone;
        if (gameOver_) {
            NobodysTurn();
        }
    } else if (const auto* field = std::get_if<FieldCard>(&event)) {
        //: The top card's picture, named by its card
        table_.field->setAccessibleName(QCoreApplication::translate("TableWords", "場のカード %1")
                                            .arg(CardAccessibleName(field->card)));
    } else if (const auto* declared = std::get_if<ShowDeclaredCard>(&event)) {
        //: The picture of the card called after an 8 or the joker, named by its card
        table_.declared->setAccessibleName(
            QCoreApplication::translate("TableWords", "宣言されたカード %1")
                .arg(CardAccessibleName(declared->card)));
    } else if (const auto* cell = std::get_if<ScoreCell>(&event)) {
        NameCell(cell->index);
    } else if (const auto* heading = std::get_if<NameHeading>(&event)) {
        for (int k = heading->player - 1; k < kScoreCells; k += kPlayers) {
            NameCell(k);
        }
    }
}

}  // namespace nuboteru
