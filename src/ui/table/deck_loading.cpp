#include "ui/table/deck_loading.h"

#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <memory>

#include "assets.h"
#include "ui/media/game_language.h"

namespace nuboteru {

bool IsBuiltInDeck(const QString& folder) {
    return folder.isEmpty() || folder == QLatin1String(assets::kBuiltInDeck);
}

DeckArt MakeDeckArt(const DeckChoice& choice) {
    if (IsBuiltInDeck(choice.folder)) {
        return CardArt(choice.ratio, choice.fourColour);
    }
    const assets::DeckList decks = assets::FindDecks(choice.dataDirs);
    const auto named = [&choice](const assets::DeckEntry& deck) {
        return deck.folder == choice.folder;
    };
    const auto offered = std::find_if(decks.offered.begin(), decks.offered.end(), named);
    if (offered == decks.offered.end()) {
        for (const assets::RefusedDeck& refused : decks.refused) {
            if (named(refused.deck)) {
                return DeckRefusal{choice.folder, DeckName(refused.deck), refused.fault};
            }
        }
        return DeckRefusal{choice.folder, choice.folder, std::nullopt};
    }
    if (assets::readyMadeRatio(choice.deviceSize) == 0) {
        // A joker or back the deck lacks is drawn from the built-in deck at
        // this size: read before the deck, not among its parts.
        assets::readBuiltInDeck();
    }
    auto loaded = assets::CardDeck::Load(offered->file);
    if (const assets::DeckFault* fault = std::get_if<assets::DeckFault>(&loaded)) {
        return DeckRefusal{choice.folder, DeckName(*offered), *fault};
    }
    CardArt art(choice.ratio, choice.fourColour,
                std::move(std::get<std::shared_ptr<assets::CardDeck>>(loaded)));
    if (choice.pile) {
        art.DrawPiles();
    }
    if (!choice.deviceSize.isEmpty()) {
        for (int index = 1; index <= kCardBack; ++index) {
            if (choice.drawn.empty() ||
                std::ranges::find(choice.drawn, index) != choice.drawn.end()) {
                art.Card(index, choice.deviceSize);
            }
        }
    }
    return art;
}

QString DeckName(const assets::DeckEntry& deck) {
    return CurrentLanguage() == GameLanguage::kJapanese && !deck.nameJa.isEmpty() ? deck.nameJa
                                                                                  : deck.name;
}

QString DeckRefusalText(const DeckRefusal& refusal) {
    using assets::DeckFault;
    const char* text = QT_TRANSLATE_NOOP(
        "DeckWords", "カードの絵柄「%1」が見つかりません。標準の絵柄を使います。");
    if (refusal.fault) {
        switch (*refusal.fault) {
            case DeckFault::kNoFile:
                text = QT_TRANSLATE_NOOP(
                    "DeckWords",
                    "カードの絵柄「%1」のファイルが読めません。標準の絵柄を使います。");
                break;
            case DeckFault::kTooLarge:
                text = QT_TRANSLATE_NOOP(
                    "DeckWords",
                    "カードの絵柄「%1」のファイルが大きすぎます。標準の絵柄を使います。");
                break;
            case DeckFault::kNotSvg:
                text = QT_TRANSLATE_NOOP(
                    "DeckWords",
                    "カードの絵柄「%1」のファイルはSVGではありません。標準の絵柄を使います。");
                break;
            case DeckFault::kDamaged:
                text = QT_TRANSLATE_NOOP(
                    "DeckWords",
                    "カードの絵柄「%1」のファイルが壊れています。標準の絵柄を使います。");
                break;
            case DeckFault::kMissingFace:
                text = QT_TRANSLATE_NOOP(
                    "DeckWords",
                    "カードの絵柄「%1」には足りないカードがあります。標準の絵柄を使います。");
                break;
        }
    }
    return QCoreApplication::translate("DeckWords", text).arg(refusal.name);
}

namespace {

// Decks are read on threads of their own, which end as soon as they are
// idle: the words some decks print leave their fonts cached on the thread
// that drew them, and those go only with the thread. Left on Qt's shared
// workers they would stay among the freed deck's memory and keep it from
// going back to the system. The pool is the application's, which waits for
// a deck still being read when it closes.
QThreadPool& DeckReaders() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setExpiryTimeout(0);
    }
    return *pool;
}

}  // namespace

void DeckLoader::Load(const DeckChoice& choice, Done done) {
    const quint64 ask = ++asked_;
    if (IsBuiltInDeck(choice.folder)) {
        answered_ = ask;
        done(MakeDeckArt(choice));
        return;
    }
    QPointer<DeckLoader> self(this);
    DeckReaders().start([choice, ask, self, done = std::move(done)]() mutable {
        auto art = std::make_shared<DeckArt>(MakeDeckArt(choice));
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) {
            return;  // the application is closing
        }
        // Answered on the application's thread, where the loader lives; a
        // loader gone by then, or asked again since, drops the answer.
        QMetaObject::invokeMethod(
            app,
            [ask, self, art, done = std::move(done)] {
                if (!self || ask != self->asked_) {
                    return;
                }
                self->answered_ = ask;
                done(std::move(*art));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace nuboteru
