// The game's sound effects through Qt Multimedia.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>

#include <array>
#include <memory>

#include "ui/media/game_module.h"
#include "ui/media/sound_sink.h"

class QAudioSink;

namespace nuboteru {

// One effect's sound as stored: its format and its samples.
struct EffectSound {
    QAudioFormat format;
    QByteArray samples;
};

// Reads a RIFF WAVE file of 16-bit PCM; an empty sound when it is not one.
EffectSound ParseWave(const QByteArray& file);
// The same, but the samples are not copied: they point into `file`'s bytes,
// which must outlive them (a resource compiled into the program).
EffectSound ParseWaveInPlace(const QByteArray& file);

// Where the audio output reads the effect playing: its samples from the
// point reached, then nothing. A new effect replaces the old at once.
class EffectSource final : public QIODevice {
    Q_OBJECT

  public:
    // Open for reading without a buffer of its own: what the output reads
    // is always the effect playing now.
    EffectSource() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    void Start(const QByteArray* samples);
    bool Finished() const { return samples_ == nullptr || at_ >= samples_->size(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    const QByteArray* samples_ = nullptr;
    qint64 at_ = 0;
};

// Plays the ten effects stored at `files` (the program's resources, see
// GameSoundFiles) on the default audio output. One sounds at a time: a new
// one cuts the one still playing. Play returns at once and nothing ever
// waits for an effect to end; without an audio output the game is silent,
// with no error and no delay. The output is open only while an effect sounds. The game makes it
// in the module nuboteru-sound (ModuleSoundSink); tests make it directly:
//
//     QtSoundSink sound(GameSoundFiles());  // lives as long as the window
//     window.SetSoundSink(&sound);
class QtSoundSink final : public QObject, public SoundSink {
    Q_OBJECT

  public:
    explicit QtSoundSink(const SoundFiles& files);
    ~QtSoundSink() override;

    void Play(Sound sound) override;

    // For tests: the effect of a sound and whether it holds samples, and
    // how many effects have started.
    const EffectSound* effect(Sound sound) const;
    bool HasEffect(Sound sound) const { return !effect(sound)->samples.isEmpty(); }
    int started() const { return started_; }

  private:
    void CloseOutput();

    std::array<EffectSound, kSoundCount> effects_;
    EffectSource source_;
    std::unique_ptr<QAudioSink> output_;
    QAudioFormat outputFormat_;
    int started_ = 0;
};

}  // namespace nuboteru
