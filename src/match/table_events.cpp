/*
 * Turns each table event into a one-line English text for tests and tracing. Describe visits the
 * TableEvent variant with one lambda per alternative, and the lambdas build their text from the
 * small helpers above them, which map each enum to fixed words and each seat, count or card to its
 * number or CardText. PictureText is the one helper also declared for other files. Nothing here
 * keeps state, so any event may be described at any time.
 */
#include "match/table_events.h"

#include <array>

namespace nuboteru {

namespace {

// kNames is indexed by the Control's underlying value, so its words must follow the enum's order;
// a new Control needs its word here and a larger array, or the lookup reads past the end.
const char* ControlName(Control control) {
    static constexpr std::array<const char*, 6> kNames = {
        "continue", "stop", "score frame", "save record", "redo deal", "keep leader"};
    return kNames[static_cast<size_t>(control)];
}

// Only draws, chain, doubled and refused show the count. For example, Message{2, kChain, 2} gives
// "chain 2", and Describe makes it "message 2 chain 2".
std::string NoteText(const Message& e) {
    using std::to_string;
    switch (e.note) {
        case RowNote::kHidden:
            return "hidden";
        case RowNote::kDraws:
            return "draws " + to_string(e.count);
        case RowNote::kPassAndDraw:
            return "pass and draw";
        case RowNote::kMadeToDraw:
            return "made to draw";
        case RowNote::kChain:
            return "chain " + to_string(e.count);
        case RowNote::kDoubled:
            return "doubled " + to_string(e.count);
        case RowNote::kRefused:
            // Indexed by e.why's underlying value, so these five words must keep the order of the
            // Refusal enum.
            static constexpr std::array<const char*, 5> kWhy = {
                "none", "does not follow", "eight in small hand", "joker in small hand",
                "joker without points"};
            return std::string("refused ") + kWhy[static_cast<size_t>(e.why)] + " hand " +
                   to_string(e.count);
    }
    // Reached only for a value outside the listed enumerators; it gives the empty string, as do
    // the other switches below.
    return {};
}

std::string CallText(Calling call) {
    switch (call) {
        case Calling::kNone:
            return "hidden";
        case Calling::kOneCard:
            return "one card";
        case Calling::kStop:
            return "stop";
    }
    return {};
}

std::string BannerText(const Banner& e) {
    switch (e.note) {
        case BannerNote::kHidden:
            return "hidden";
        case BannerNote::kChangedTo:
            return "changed to " + CardText(e.card);
        case BannerNote::kNotChanged:
            return "not changed";
        case BannerNote::kResumed:
            return "resumed";
    }
    return {};
}

std::string OutcomeText(const Outcome& e) {
    switch (e.note) {
        case OutcomeNote::kNone:
            return "none";
        case OutcomeNote::kWentOut:
            return "went out " + e.name;
        case OutcomeNote::kStockRanOut:
            return "stock ran out";
        case OutcomeNote::kChampion:
            return "champion " + e.name;
    }
    return {};
}

// Each picture gets a space before it, so the result is either empty or starts with a space and
// can follow "hand 3" directly: "hand 3 back back back".
std::string Pictures(const std::vector<Picture>& pictures) {
    std::string text;
    for (Picture picture : pictures) {
        text += ' ' + PictureText(picture);
    }
    return text;
}

// A closed offer ignores its other fields. Positions are 1-based: playable {true, false, true}
// with advised 3 gives "offer playable 1 3 advised 3".
std::string OfferText(const Offer& e) {
    if (!e.open) {
        return "offer closed";
    }
    std::string text = e.pass ? "offer with pass" : "offer";
    text += " playable";
    for (std::size_t i = 0; i < e.playable.size(); ++i) {
        if (e.playable[i]) {
            text += ' ' + std::to_string(i + 1);
        }
    }
    return text + " advised " + std::to_string(e.advised);
}

// Joins the kind, the seat's number and the text with single spaces, as in "call 4 one card".
std::string SeatText(const char* what, Player p, const std::string& text) {
    return std::string(what) + ' ' + std::to_string(p) + ' ' + text;
}

}  // namespace

// The card back (54) is checked first and the empty place (0) gives "-"; every other value goes to
// CardText.
std::string PictureText(Picture picture) {
    if (picture == kCardBack) {
        return "back";
    }
    return picture == kNoPicture ? "-" : CardText(picture);
}

std::string Describe(const TableEvent& event) {
    using std::to_string;
    // std::visit needs one lambda for every alternative of TableEvent, or the build fails, and
    // every lambda must return the same type; that is why the texts that begin with a literal are
    // wrapped in std::string.
    return std::visit(
        Overloaded{
            [](const PlaySound& e) { return std::string("sound ") + SoundName(e.sound); },
            [](const Message& e) { return SeatText("message", e.player, NoteText(e)); },
            [](const Call& e) { return SeatText("call", e.player, CallText(e.call)); },
            [](const ScoreLabel& e) {
                // An empty optional shows as "hidden" rather than a number; StockText below does
                // the same.
                return SeatText("score", e.player,
                                e.points ? to_string(*e.points) : std::string("hidden"));
            },
            [](const PaintHand& e) { return "hand " + to_string(e.player) + Pictures(e.pictures); },
            [](const FlyFromStock& e) {
                return "fly stock to " + to_string(e.player) + '.' + to_string(e.position) +
                       " showing " + PictureText(e.picture);
            },
            [](const FlyToField& e) {
                return "fly " + to_string(e.player) + '.' + to_string(e.position) +
                       " to field showing " + PictureText(e.picture);
            },
            [](const FieldCard& e) { return "field " + CardText(e.card); },
            [](const ChainCount& e) { return "chain " + to_string(e.length); },
            [](const ShowDeclaredCard& e) { return "declared " + CardText(e.card); },
            [](const CoverDeclaredCard&) { return std::string("declared covered"); },
            [](const Banner& e) { return "banner " + BannerText(e); },
            [](const StockPile& e) { return "pile " + to_string(e.cardsLeft); },
            [](const StockText& e) {
                return "remain " + (e.cardsLeft ? to_string(*e.cardsLeft) : std::string("hidden"));
            },
            [](const ScoreCell& e) { return "cell " + to_string(e.index) + ' ' + e.text; },
            [](const GameHeading& e) {
                return "game " + to_string(e.game) + (e.red ? " red" : " black");
            },
            [](const NameHeading& e) { return "heading " + to_string(e.player) + ' ' + e.text; },
            [](const WinnerHeading& e) {
                return "heading colours " + to_string(e.player) + (e.winner ? " winner" : " plain");
            },
            [](const RowName& e) {
                // Only the sign of direction counts: positive gives " turn down", negative " turn
                // up", and 0 adds nothing.
                const char* turn = e.direction > 0   ? " turn down"
                                   : e.direction < 0 ? " turn up"
                                                     : "";
                return "name " + to_string(e.player) + ' ' + e.name + turn;
            },
            [](const TurnMarker& e) { return "marker " + to_string(e.player); },
            [](const MenuInFront& e) {
                return std::string(e.menu == Menu::kStartEnd ? "menu start/end"
                                                             : "menu continue/stop");
            },
            [](const Enable& e) {
                return std::string(e.enabled ? "enable " : "disable ") + ControlName(e.control);
            },
            [](const Offer& e) { return OfferText(e); },
            [](const ContinuationPanel& e) {
                return std::string(e.shown ? "panel shown" : "panel hidden");
            },
            [](const SameCardTick& e) {
                return std::string(e.ticked ? "samecard ticked" : "samecard unticked");
            },
            [](const FrameCaption& e) { return "frame " + e.text; },
            [](const Outcome& e) { return "outcome " + OutcomeText(e); },
            [](const Pause& e) { return "pause " + to_string(e.milliseconds); },
            [](const Said& e) {
                // retold is checked before logged, so a retold line reads "retold" even when it is
                // also logged; a line that is neither reads "say".
                return (e.retold ? "retold " : e.logged ? "log " : "say ") + Describe(e.line);
            },
            [](const DeclarationQuestion& e) {
                return std::string("dialog ") + (e.joker ? "joker" : "eight") + " suit " +
                       to_string(e.suit) + " number " + to_string(e.number) + " target " +
                       to_string(e.target);
            },
        },
        event);
}

}  // namespace nuboteru
