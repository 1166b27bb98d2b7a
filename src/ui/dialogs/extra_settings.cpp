/*
 * Reads and writes the player's extra settings through QSettings, and shows the dialog that edits
 * them. ExtraSettings::Load takes each key in turn, keeping the struct's own default for a value
 * that is missing or unreadable; Save writes every field back. ExtraSettingsForm builds its
 * controls from the current settings and keeps pointers to the inputs, which chosen() reads back
 * into a new ExtraSettings. The deck preview is redrawn whenever the deck list or the four-colour
 * box changes: previewLoader_ loads the art, and it is drawn into a label. RunExtraSettingsDialog
 * returns a choice only when the dialog is accepted.
 */
#include "ui/dialogs/extra_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <utility>

#include "game/card.h"
#include "ui/media/heap.h"
#include "ui/table/controls.h"

namespace nuboteru {

namespace {

using form::Px;
using form::TwipsRect;

// Each key is a group/name path, so QSettings files the values under the groups computer, aids,
// cards, sound, play and game.
const QString kStrengthKey = QStringLiteral("computer/strength");
// Strength is stored as a word. Load treats every value other than "strong", a missing key
// included, as standard.
const QString kStrong = QStringLiteral("strong");
const QString kStandard = QStringLiteral("standard");
const QString kMarksKey = QStringLiteral("aids/playableMarks");
const QString kFourColourKey = QStringLiteral("cards/fourColour");
const QString kDeckKey = QStringLiteral("cards/deck");
const QString kMutedKey = QStringLiteral("sound/muted");
// Load and Save convert a pace to and from its word by its index in kPaceWords, so that array must
// keep TurnPace's order.
const QString kPaceKey = QStringLiteral("play/pace");
// The config's word for each pace, in TurnPace's order.
const std::array<QString, 3> kPaceWords = {QStringLiteral("standard"), QStringLiteral("slower"),
                                           QStringLiteral("faster")};
const QString kSortedHandKey = QStringLiteral("aids/sortedHand");
const QString kKeepGameKey = QStringLiteral("game/keepOnClose");

constexpr QRgb kBackground = qRgb(0xFF, 0xFF, 0xC0);
constexpr QRgb kFrameColour = qRgb(0xFF, 0xFF, 0xC0);
constexpr QRgb kOkColour = qRgb(0x80, 0xFF, 0x80);
constexpr QRgb kCancelColour = qRgb(0xFF, 0xC0, 0x80);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

// A boolean of the config: a value that is not a boolean keeps the default.
bool ReadFlag(const QSettings& settings, const QString& key, bool byDefault) {
    const QVariant value = settings.value(key);
    if (!value.isValid()) {
        return byDefault;
    }
    // The value is read as trimmed lower-case text. For example, " True " becomes "true" and gives
    // true, while "yes" is neither list and keeps the default.
    const QString text = value.toString().trimmed().toLower();
    if (text == QStringLiteral("true") || text == QStringLiteral("1")) {
        return true;
    }
    if (text == QStringLiteral("false") || text == QStringLiteral("0")) {
        return false;
    }
    return byDefault;
}

}  // namespace

int TurnPaceMilliseconds(TurnPace pace) {
    // kSlower gives 2000 ms and kFaster 500 ms. kStandard breaks out of the switch, as would any
    // value outside the enum, and both reach the 1000 ms below.
    switch (pace) {
        case TurnPace::kSlower:
            return 2000;
        case TurnPace::kFaster:
            return 500;
        case TurnPace::kStandard:
            break;
    }
    return 1000;
}

ExtraSettings ExtraSettings::Load() {
    // A default-constructed QSettings opens the application's own settings store, the same one
    // Save writes to.
    const QSettings settings;
    ExtraSettings extra;
    // Only the exact word "strong" turns this on; "Strong" or a missing key leave the computers at
    // standard.
    extra.strongComputers = settings.value(kStrengthKey).toString() == kStrong;
    extra.playableMarks = ReadFlag(settings, kMarksKey, extra.playableMarks);
    extra.fourColour = ReadFlag(settings, kFourColourKey, extra.fourColour);
    // An empty or blank deck value keeps the struct's default deck.
    if (const QString deck = settings.value(kDeckKey).toString().trimmed(); !deck.isEmpty()) {
        extra.deck = deck;
    }
    extra.muted = ReadFlag(settings, kMutedKey, extra.muted);
    const QString pace = settings.value(kPaceKey).toString();
    // Every pace word is compared, and the index of a match becomes the pace; an unknown or
    // missing word leaves the default.
    for (std::size_t i = 0; i < kPaceWords.size(); ++i) {
        if (pace == kPaceWords[i]) {
            extra.pace = static_cast<TurnPace>(i);
        }
    }
    extra.sortedHand = ReadFlag(settings, kSortedHandKey, extra.sortedHand);
    extra.keepGame = ReadFlag(settings, kKeepGameKey, extra.keepGame);
    extra.language = ParseLanguage(settings.value(kLanguageKey).toString());
    return extra;
}

void ExtraSettings::Save() const {
    QSettings settings;
    // Every field is written on every save, so a key left out here would go on holding its old
    // value.
    settings.setValue(kStrengthKey, strongComputers ? kStrong : kStandard);
    settings.setValue(kMarksKey, playableMarks);
    settings.setValue(kFourColourKey, fourColour);
    settings.setValue(kDeckKey, deck);
    settings.setValue(kMutedKey, muted);
    settings.setValue(kPaceKey, kPaceWords[static_cast<std::size_t>(pace)]);
    settings.setValue(kSortedHandKey, sortedHand);
    settings.setValue(kKeepGameKey, keepGame);
    // No chosen language is stored as an empty string, the same value the desktop item of the
    // language list carries.
    settings.setValue(kLanguageKey, language ? LanguageWord(*language) : QString());
}

// Loads all the extra settings only to give back the kept language as its word, or an empty string
// when none is kept.
QString KeptLanguageChoice() {
    const std::optional<GameLanguage> kept = ExtraSettings::Load().language;
    return kept ? LanguageWord(*kept) : QString();
}

ExtraSettingsForm::ExtraSettingsForm(QWidget* parent, const ExtraSettings& current)
    : FormDialog(parent, tr("追加設定"), kBackground, CloseBox::kShown) {
    setObjectName(QStringLiteral("frmEXTRA"));
    SetHelpPage(HelpPage::kButtons);
    // Made from the top down, the order Tab visits them in.
    BuildStrength(current.strongComputers);
    BuildTicks(current);
    BuildPace(current.pace);
    BuildButtons();
    BuildLanguage(current.language);
    BuildDeck(current.deck);
    // 6840 twips of height hold the lowest control, the deck note, whose bottom lies at 6360 + 420
    // = 6780, with 60 twips to spare.
    SetClientSize(Px(4200), Px(6840));
}

void ExtraSettingsForm::BuildStrength(bool strong) {
    QGroupBox* strength = MakeFrame(this, {.name = QStringLiteral("fraSTRENGTH"),
                                           .place = TwipsRect(120, 90, 3960, 630),
                                           .caption = tr("コンピュータの強さ"),
                                           .back = kFrameColour});
    auto* standard = MakeChoice<QRadioButton>(strength, {.name = QStringLiteral("optSTANDARD"),
                                                         .place = TwipsRect(240, 270, 1200, 255),
                                                         .caption = tr("標準")});
    // Only the strong button is kept as a member: chosen() reads the strength from it alone, and
    // the QButtonGroup makes standard its opposite.
    strong_ = MakeChoice<QRadioButton>(strength, {.name = QStringLiteral("optSTRONG"),
                                                  .place = TwipsRect(1680, 270, 1200, 255),
                                                  .caption = tr("強い")});
    auto* group = new QButtonGroup(this);
    group->addButton(standard);
    group->addButton(strong_);
    (strong ? strong_ : standard)->setChecked(true);
}

void ExtraSettingsForm::BuildTicks(const ExtraSettings& current) {
    struct Tick {
        QString name;
        QString caption;
        // A reference to the member pointer, so that the loop below stores each new check box in
        // its own member.
        QAbstractButton*& box;
        bool ticked;
    };
    const Tick ticks[] = {
        {QStringLiteral("chkMARKS"), tr("出せるカードに印を付ける"), marks_, current.playableMarks},
        {QStringLiteral("chkFOURCOLOUR"), tr("４色のカード（クラブ緑・ダイヤ青）"), fourColour_,
         current.fourColour},
        {QStringLiteral("chkMUTE"), tr("音を消す"), muted_, current.muted},
        {QStringLiteral("chkSORTHAND"), tr("自分の手札を並べて表示する"), sortedHand_,
         current.sortedHand},
        {QStringLiteral("chkKEEPGAME"), tr("終了時のゲームを次回に続ける"), keepGame_,
         current.keepGame},
    };
    // The boxes stand 300 twips apart, at 870, 1170, 1470, 1770 and 2070; the last one ends at
    // 2325, above the pace frame at 2400.
    int top = 870;
    for (const Tick& tick : ticks) {
        tick.box = MakeChoice<QCheckBox>(
            this,
            {.name = tick.name, .place = TwipsRect(240, top, 3840, 255), .caption = tick.caption});
        tick.box->setChecked(tick.ticked);
        top += 300;
    }
}

void ExtraSettingsForm::BuildPace(TurnPace chosen) {
    QGroupBox* pace = MakeFrame(this, {.name = QStringLiteral("fraPACE"),
                                       .place = TwipsRect(120, 2400, 3960, 630),
                                       .caption = tr("ターンの間"),
                                       .back = kFrameColour});
    const std::array<std::pair<const char*, QString>, 3> paces = {{
        {"optPACESTANDARD", tr("約1秒")},
        {"optPACESLOW", tr("ゆっくり")},
        {"optPACEFAST", tr("速く")},
    }};
    auto* paceGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < paces.size(); ++i) {
        // Button i is TurnPace i, so this list must follow TurnPace's order, standard, slower,
        // faster. The lefts work out to 240, 1500 and 2760.
        pace_[i] = MakeChoice<QRadioButton>(
            pace, {.name = QString::fromLatin1(paces[i].first),
                   .place = TwipsRect(240 + 1260 * static_cast<int>(i), 270, 1140, 255),
                   .caption = paces[i].second});
        paceGroup->addButton(pace_[i]);
    }
    // The chosen pace indexes pace_ directly, so the exclusive group starts with exactly that
    // button checked.
    pace_[static_cast<std::size_t>(chosen)]->setChecked(true);
}

void ExtraSettingsForm::BuildButtons() {
    QPushButton* ok = MakeButton(this, {.name = QStringLiteral("cmdOK"),
                                        .place = TwipsRect(1320, 3180, 1275, 420),
                                        .caption = QStringLiteral("OK"),
                                        .back = kOkColour});
    QPushButton* cancel = MakeButton(this, {.name = QStringLiteral("cmdCANCEL"),
                                            .place = TwipsRect(2760, 3180, 1275, 420),
                                            .caption = tr("ｷｬﾝｾﾙ"),
                                            .back = kCancelColour});
    SetKeyButtons(ok, cancel);
    // OK accepts and Cancel rejects; RunExtraSettingsDialog reads the controls only after an
    // accept.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ExtraSettingsForm::BuildLanguage(std::optional<GameLanguage> chosen) {
    // Japanese says it in both languages, so that a player who reads only
    // English finds it on a Japanese desktop.
    //: The label of the language list; English needs only "Language".
    const QString title = tr("言語 / Language");
    QLabel* label = MakeLabel(this, {.name = QStringLiteral("lblLANGUAGE"),
                                     .place = TwipsRect(120, 3780, 1380, 240),
                                     .text = title,
                                     .look = DialogText()});
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("cboLANGUAGE"));
    language_->setGeometry(TwipsRect(1560, 3750, 2520, 300));
    //: The first item of the language list: the game speaks the desktop's language.
    language_->addItem(tr("ﾃﾞｽｸﾄｯﾌﾟに合わせる"), QString());
    // English is named in itself in both languages; Japanese in the
    // language the game speaks, so that an English screen holds no word a
    // reader of English can't read.
    const std::pair<GameLanguage, QString> languages[] = {
        //: The Japanese language, an item of the language list.
        {GameLanguage::kJapanese, tr("日本語")},
        {GameLanguage::kEnglish, QStringLiteral("English")},
    };
    for (const auto& [language, name] : languages) {
        language_->addItem(name, LanguageWord(language));
    }
    // A kept language selects the item whose data is its word; no kept language selects the
    // desktop item at index 0.
    language_->setCurrentIndex(chosen ? language_->findData(LanguageWord(*chosen)) : 0);
    form::Paint(language_, kWhite);
    label->setBuddy(language_);
    const QString note = tr("次に起動したときから変わります");
    MakeLabel(this, {.name = QStringLiteral("lblLANGUAGENOTE"),
                     .place = TwipsRect(240, 4080, 3840, 240),
                     .text = note,
                     .look = DialogText()});
    // The combo box is named by the label's text and described by the note, so a listener hears
    // both.
    language_->setAccessibleName(title);
    language_->setAccessibleDescription(note);
}

void ExtraSettingsForm::BuildDeck(const QString& chosen) {
    //: The label of the list of card decks.
    const QString title = tr("カードの絵柄");
    QLabel* label = MakeLabel(this, {.name = QStringLiteral("lblDECK"),
                                     .place = TwipsRect(120, 4470, 1380, 240),
                                     .text = title,
                                     .look = DialogText()});
    deck_ = new QComboBox(this);
    deck_->setObjectName(QStringLiteral("cboDECK"));
    deck_->setGeometry(TwipsRect(1560, 4440, 2520, 300));
    //: The game's own card deck, the first of the list of decks.
    deck_->addItem(tr("標準", "card deck"), QString::fromLatin1(assets::kBuiltInDeck));
    for (const assets::DeckEntry& deck : assets::FindDecks(assets::SystemDataDirs()).offered) {
        deck_->addItem(DeckName(deck), deck.folder);
    }
    // A kept deck that was not found gets an item of its own, its folder serving as both its name
    // and its data, so findData below always finds an index.
    if (deck_->findData(chosen) < 0) {
        // A deck kept but gone from the desktop stays chosen until another is.
        deck_->addItem(chosen, chosen);
    }
    deck_->setCurrentIndex(deck_->findData(chosen));
    form::Paint(deck_, kWhite);
    label->setBuddy(deck_);
    deck_->setAccessibleName(title);
    deckPreview_ = MakeLabel(this, {.name = QStringLiteral("lblDECKPREVIEW"),
                                    .place = TwipsRect(120, 4830, 3960, 1500),
                                    .text = QString(),
                                    .look = DialogText()});
    deckNote_ = MakeLabel(this, {.name = QStringLiteral("lblDECKNOTE"),
                                 .place = TwipsRect(240, 6360, 3840, 420),
                                 .text = QString(),
                                 .look = DialogText()});
    deckNote_->setWordWrap(true);
    // Both a new deck and a flip of the four-colour box redraw the preview, and the call below
    // draws it once for the deck the dialog opens with.
    connect(deck_, &QComboBox::currentIndexChanged, this, &ExtraSettingsForm::PreviewDeck);
    connect(fourColour_, &QAbstractButton::toggled, this, &ExtraSettingsForm::PreviewDeck);
    PreviewDeck();
}

namespace {

// The cards the preview shows, left to right: a card of each suit, the
// joker and the back.
const std::vector<int> kPreviewCards = {40, 39, 25, 10, kJoker, kCardBack};
// The preview's height, in pixels of the dialog at scale 1: a card's and a
// little room.
constexpr qreal kPreviewHeight = 100;

}  // namespace

void ExtraSettingsForm::PreviewDeck() {
    // Scale is the label's height over 100; a label 150 px tall, for example, draws cards at 1.5
    // times their size at scale 1.
    const qreal scale = deckPreview_->height() / kPreviewHeight;
    const qreal ratio = devicePixelRatioF();
    const DeckChoice choice{.folder = deck_->currentData().toString(),
                            .fourColour = fourColour_->isChecked(),
                            .ratio = ratio,
                            .deviceSize = CardArt::DeviceCardSize(scale * ratio),
                            .drawn = kPreviewCards,
                            .dataDirs = assets::SystemDataDirs(),
                            .pile = false};
    //: Under the card deck's preview while the deck is read.
    deckNote_->setText(tr("読み込み中…"));  // the built-in deck's preview clears it at once
    // The loader calls back with either the deck's art or a refusal, and ShowPreview turns that
    // into the picture.
    previewLoader_.Load(choice, [this](DeckArt art) { ShowPreview(std::move(art)); });
}

void ExtraSettingsForm::ShowPreview(DeckArt art) {
    deckPreview_->setPixmap(PreviewPicture(std::move(art)));
    ReleaseFreedMemory();  // the deck read for the preview is gone with its art
}

QPixmap ExtraSettingsForm::PreviewPicture(DeckArt art) {
    const qreal ratio = devicePixelRatioF();
    // The note is cleared first, so a finished load always removes the loading text, and only a
    // refusal writes a new one.
    deckNote_->clear();
    if (const auto* refusal = std::get_if<DeckRefusal>(&art)) {
        deckNote_->setText(DeckRefusalText(*refusal));
        // A refused deck is shown with the built-in art in the current four-colour choice, so the
        // preview still shows cards beside the refusal's text.
        art = CardArt(ratio, fourColour_->isChecked());
    }
    CardArt& cards = std::get<CardArt>(art);
    const qreal scale = deckPreview_->height() / kPreviewHeight;
    const QSize card = CardArt::DeviceCardSize(scale * ratio);
    // The canvas is in device pixels: a 400×150 label at ratio 2 gives an 800×300 canvas.
    QImage canvas(deckPreview_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // Spread over the preview's width like a hand, the back a little apart.
        const int count = static_cast<int>(kPreviewCards.size());
        // The cards are spread so that the first starts at x = 0 and the last ends at the right
        // edge. For example, a canvas 600 wide and cards 100 wide give a step of 100, with lefts
        // 0, 100, …, 500.
        const qreal step = (canvas.width() - card.width()) / static_cast<qreal>(count - 1);
        // Each card is centred top to bottom in the canvas.
        const int top = (canvas.height() - card.height()) / 2;
        for (int i = 0; i < count; ++i) {
            painter.drawImage(QPoint(qRound(i * step), top),
                              cards.Card(kPreviewCards[static_cast<std::size_t>(i)], card));
        }
    }
    // With the ratio set, the pixmap shows at the label's logical size and stays sharp.
    canvas.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(canvas);
}

ExtraSettings ExtraSettingsForm::chosen() const {
    ExtraSettings chosen{.strongComputers = strong_->isChecked(),
                         .playableMarks = marks_->isChecked(),
                         .fourColour = fourColour_->isChecked(),
                         .muted = muted_->isChecked()};
    // The pace group is exclusive, so exactly one button matches, and its index is taken back as
    // the TurnPace.
    for (std::size_t i = 0; i < pace_.size(); ++i) {
        if (pace_[i]->isChecked()) {
            chosen.pace = static_cast<TurnPace>(i);
        }
    }
    chosen.sortedHand = sortedHand_->isChecked();
    chosen.keepGame = keepGame_->isChecked();
    chosen.language = ParseLanguage(language_->currentData().toString());
    // The deck is saved by its item's data, the folder, not by the name that the list shows.
    chosen.deck = deck_->currentData().toString();
    return chosen;
}

std::optional<ExtraSettings> RunExtraSettingsDialog(QWidget* parent, const ExtraSettings& current) {
    ExtraSettingsForm form(parent, current);
    // Cancel, Esc or the close box all reject the dialog, which gives no settings at all; the
    // choice is read before the form is destroyed on return.
    if (form.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return form.chosen();
}

}  // namespace nuboteru
