// The user's choices from "Option.txt": the card points and the winner's
// score, which the rules read, and the speed of a card's flight, which only
// the table reads. Beside them the players' names, and how long a name may
// be.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nuboteru {

// What the player who emptied the hand scores in a game.
enum class WinnerScore {
    kZero,              // nothing
    kMinusOthersTotal,  // minus the sum of the other three scores
};

// The steps of a flight at the slowest speed, 4: no flight takes longer.
inline constexpr int kSlowestMoveSteps = 4100;

struct Settings {
    int acePoints = 11;                         // 1, 11 or 15
    std::array<int, 3> facePoints{10, 10, 10};  // J, Q, K: 11/12/13 or 10 each
    int jokerPoints = 15;                       // taken from the file without limits
    WinnerScore winnerScore = WinnerScore::kMinusOthersTotal;
    int moveSteps = kSlowestMoveSteps;  // steps of one card flight: speed * 1000 + 100

    // Points of J (11), Q (12) or K (13).
    int FacePoints(int number) const { return facePoints[number - 11]; }

    bool operator==(const Settings&) const = default;
};

using PlayerNames = std::array<std::string, 4>;  // players 1 to 4 at [0] to [3]

inline const PlayerNames kDefaultNames = {"You", "Com1", "Com2", "Com3"};

// A name is as long as the options let one be typed. A longer one in a file
// is cut where it is read: a name of a million characters would hold the
// window for seconds each time it is drawn.
inline constexpr int kLongestName = 64;

// The name's first kLongestName characters of UTF-8 (a lead byte and the
// continuation bytes after it count as one), or the whole name.
constexpr std::string_view CutName(std::string_view name) {
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80;
        if (!continuation && ++characters > kLongestName) {
            return name.substr(0, i);
        }
    }
    return name;
}

}  // namespace nuboteru
