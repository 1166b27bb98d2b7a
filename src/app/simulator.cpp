/*
 * Turns each kind of broken rule found in a position into a short English phrase for --check. The
 * player, card and count numbers that come with the kind are turned into text once, and each case
 * uses only the ones it needs.
 */
#include "app/simulator.h"

namespace nuboteru {

std::string Describe(const BrokenRule& broken) {
    using Kind = BrokenRule::Kind;
    // These three pieces are built before the switch on every call, whether or not the case uses
    // them: player 3, card 17 and count 2 give "player 3", "card 17" and "2".
    const std::string player = "player " + std::to_string(broken.player);
    const std::string card = "card " + std::to_string(broken.card);
    const std::string count = std::to_string(broken.count);
    switch (broken.kind) {
        case Kind::kStockPosition:
            return "DeckPos " + count + " outside 22 to 54";
        case Kind::kNoCardInForce:
            // The bare card number is used here, without the "card " prefix.
            return "card in force " + std::to_string(broken.card) + " at the start of a turn";
        case Kind::kHandTooLarge:
            return player + " holds " + count + " cards";
        case Kind::kNoSuchCard:
            // Player 0 stands for the stock, so a card found there reads "the stock holds card N"
            // and not "player 0 holds card N".
            return (broken.player == 0 ? std::string("the stock") : player) + " holds " + card;
        case Kind::kCardTwice:
            return card + " is in " + count + " places";
        case Kind::kArrangement:
            // A count of zero leaves the repetition out: card 5 with count 0 reads "the
            // arrangement holds card 5", and with count 3 reads "the arrangement holds card 5 3
            // times".
            return broken.count == 0 ? "the arrangement holds " + card
                                     : "the arrangement holds " + card + " " + count + " times";
        case Kind::kNoMatch:
            return "no match is played";
        case Kind::kGameNumber:
            return "game number " + count;
        case Kind::kTurn:
            // The bare player number follows "no player", so player 0 reads "no player 0 to move
            // or lead".
            return "no player " + std::to_string(broken.player) + " to move or lead";
        case Kind::kNotDealt:
            return "a game without a shuffled deal";
        case Kind::kEmptyHand:
            return player + " holds no card while the game goes on";
        case Kind::kTooManyCards:
            return count + " cards in the hands and the stock";
        case Kind::kCardInForce:
            return card + " in force is held or in the stock and was never declared";
        case Kind::kDeclaration:
            return "a declaration owed that no play asked for";
        case Kind::kOffer:
            return "an offer to the human that the rules never make";
        case Kind::kGameEnd:
            return "how the last game ended does not fit the hands";
        case Kind::kScore:
            return player + " scores " + count;
        case Kind::kSettings:
            return "settings the options never give";
        case Kind::kNameTooLong:
            return player + "'s name is too long";
        case Kind::kKnowledge:
            return "what is known of " + player + "'s hand is for another hand";
    }
    // Reached when the kind matches none of the cases above, each of which returns.
    return "an impossible position";
}

}  // namespace nuboteru
