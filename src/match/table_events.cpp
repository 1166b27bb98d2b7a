#include "match/table_events.h"

#include <array>

namespace nuboteru {

namespace {

const char* ControlName(Control control) {
    static constexpr std::array<const char*, 6> kNames = {"cmdCONT",     "cmdSTOP", "fraSCORE",
                                                          "cmdDATASAVE", "chkREDO", "chkOYA"};
    return kNames[static_cast<size_t>(control)];
}

std::string Pictures(const std::vector<Picture>& pictures) {
    std::string text;
    for (Picture picture : pictures) {
        text += ' ' + PictureText(picture);
    }
    return text;
}

std::string ShownText(const char* what, Player p, bool shown, const std::string& text) {
    return std::string(what) + ' ' + std::to_string(p) + (shown ? ' ' + text : " hidden");
}

}  // namespace

std::string PictureText(Picture picture) {
    if (picture == kCardBack) {
        return "back";
    }
    return picture == kNoPicture ? "-" : CardText(picture);
}

std::string Describe(const TableEvent& event) {
    using std::to_string;
    return std::visit(
        Overloaded{
            [](const PlaySound& e) { return std::string("sound ") + SoundName(e.sound); },
            [](const Message& e) { return ShownText("message", e.player, e.shown, e.text); },
            [](const Call& e) { return ShownText("call", e.player, e.shown, e.text); },
            [](const ScoreLabel& e) { return ShownText("score", e.player, e.shown, e.text); },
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
            [](const Banner& e) {
                return e.shown ? "banner " + e.text : std::string("banner hidden");
            },
            [](const StockPile& e) { return "pile " + to_string(e.cardsLeft); },
            [](const StockText& e) { return "remain " + e.text; },
            [](const ScoreCell& e) { return "cell " + to_string(e.index) + ' ' + e.text; },
            [](const GameHeading& e) {
                return "game " + to_string(e.game) + (e.red ? " red" : " black");
            },
            [](const NameHeading& e) { return "heading " + to_string(e.player) + ' ' + e.text; },
            [](const WinnerHeading& e) {
                return "heading colours " + to_string(e.player) + (e.winner ? " winner" : " plain");
            },
            [](const RowName& e) { return "name " + to_string(e.player) + ' ' + e.text; },
            [](const TurnMarker& e) { return "marker " + to_string(e.player); },
            [](const MenuInFront& e) {
                return std::string(e.menu == Menu::kStartEnd ? "menu start/end"
                                                             : "menu continue/stop");
            },
            [](const Enable& e) {
                return std::string(e.enabled ? "enable " : "disable ") + ControlName(e.control);
            },
            [](const Offer& e) {
                if (!e.open) {
                    return std::string("offer closed");
                }
                std::string text = e.pass ? "offer with pass" : "offer";
                text += " playable";
                for (std::size_t i = 0; i < e.playable.size(); ++i) {
                    if (e.playable[i]) {
                        text += ' ' + to_string(i + 1);
                    }
                }
                return text + " advised " + to_string(e.advised);
            },
            [](const ContinuationPanel& e) {
                return std::string(e.shown ? "panel shown" : "panel hidden");
            },
            [](const SameCardTick& e) {
                return std::string(e.ticked ? "samecard ticked" : "samecard unticked");
            },
            [](const FrameCaption& e) { return "frame " + e.text; },
            [](const Outcome& e) { return "outcome " + e.text; },
            [](const Pause& e) { return "pause " + to_string(e.milliseconds); },
            [](const Said& e) {
                return (e.retold ? "retold " : e.logged ? "log " : "say ") + e.text;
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
