/*
 * Writes one fact of play as trace text. AppendTrace picks the fact's kind with std::get_if and
 * writes a deal, play, draw or pass line, each ended by a newline. AppendPlay and Append build the
 * play line from space-led numbers. A play that needs a declaration writes nothing itself; its
 * whole line, the declaration at its end, comes from the Declared fact that follows.
 */
#include "match/trace.h"

#include "game/rules.h"

namespace nuboteru {

namespace {

void Append(std::string& out, long long number) {
    out += ' ';
    out += std::to_string(number);
}

// A joker's play tells whom it made draw and what; one that ended the game
// made nobody draw.
void AppendPlay(std::string& out, Player p, Card card, Player target, Card drew) {
    out += "play";
    Append(out, p);
    Append(out, card);
    if (card == kJoker) {
        out += " target";
        Append(out, target);
        out += " drew";
        Append(out, drew);
    }
}

}  // namespace

void AppendTrace(const Fact& fact, std::string& out) {
    if (const auto* deal = std::get_if<Dealt>(&fact)) {
        out += "deal";
        Append(out, deal->leader);
        Append(out, deal->fieldCard);
        out += '\n';
    } else if (const auto* play = std::get_if<Played>(&fact)) {
        // A card that asks for a declaration is traced once it is made.
        if (!DeclarationAfter(play->card, static_cast<int>(play->hand.size()))) {
            AppendPlay(out, play->player, play->card, 0, 0);
            out += '\n';
        }
    } else if (const auto* declared = std::get_if<Declared>(&fact)) {
        // With no drawn card in the fact, drew is traced as 0.
        AppendPlay(out, declared->player, declared->played, declared->target,
                   declared->drew.value_or(0));
        out += " declare";
        Append(out, declared->declared);
        out += '\n';
    } else if (const auto* drew = std::get_if<Drew>(&fact)) {
        if (drew->why == DrawReason::kPass) {
            out += "pass";
            Append(out, drew->player);
            Append(out, drew->cards.empty() ? 0 : drew->cards.front());
            out += '\n';
        } else if (drew->why != DrawReason::kJokerVictim) {
            out += "draw";
            Append(out, drew->player);
            Append(out, drew->mustDraw);
            for (Card card : drew->cards) {
                Append(out, card);
            }
            out += '\n';
        }
    }
}

}  // namespace nuboteru
