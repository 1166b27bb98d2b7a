#include "ui/media/sound_effects.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace nuboteru {

namespace {
constexpr qint64 kBufferMicroseconds = 100'000;
}  // namespace

EffectSound ParseWave(const QByteArray& file) {
    EffectSound sound = ParseWaveInPlace(file);
    sound.samples = QByteArray(sound.samples.constData(), sound.samples.size());  // its own
    return sound;
}

EffectSound ParseWaveInPlace(const QByteArray& file) {
    EffectSound sound;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        return sound;
    }
    const auto u16 = [&file](qsizetype at) {
        return qFromLittleEndian<quint16>(file.constData() + at);
    };
    const auto u32 = [&file](qsizetype at) {
        return qFromLittleEndian<quint32>(file.constData() + at);
    };
    bool pcm16 = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (size > file.size() - body) {
            break;  // a chunk longer than the file: take nothing of it
        }
        if (id == "fmt " && size >= 16) {
            pcm16 = u16(body) == 1 && u16(body + 14) == 16;
            sound.format.setChannelCount(u16(body + 2));
            sound.format.setSampleRate(static_cast<int>(u32(body + 4)));
            sound.format.setSampleFormat(QAudioFormat::Int16);
        } else if (id == "data" && pcm16) {
            const qsizetype frame = 2 * sound.format.channelCount();
            sound.samples = QByteArray::fromRawData(file.constData() + body,
                                                    frame > 0 ? size / frame * frame : 0);
            return sound;
        }
        at = body + size + (size & 1);
    }
    return EffectSound{};
}

void EffectSource::Start(const QByteArray* samples) {
    samples_ = samples;
    at_ = 0;
}

qint64 EffectSource::bytesAvailable() const {
    return (samples_ != nullptr ? samples_->size() - at_ : 0) + QIODevice::bytesAvailable();
}

qint64 EffectSource::readData(char* data, qint64 maxSize) {
    if (samples_ == nullptr) {
        return 0;
    }
    const qint64 count = std::min<qint64>(maxSize, samples_->size() - at_);
    std::memcpy(data, samples_->constData() + at_, static_cast<std::size_t>(count));
    at_ += count;
    return count;
}

QtSoundSink::QtSoundSink(const SoundFiles& files) {
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        const QString& path = files[i];
        // An effect stored as it is plays straight from the program's own
        // bytes: no copy of the samples on the heap.
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            effects_[i] = ParseWaveInPlace(QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), resource.size()));
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            effects_[i] = ParseWave(file.readAll());
        }
    }
    // Asking for the output once now connects to the sound server, so that
    // the first effect does not wait for that.
    QMediaDevices::defaultAudioOutput();
}

QtSoundSink::~QtSoundSink() {
    CloseOutput();
}

const EffectSound* QtSoundSink::effect(Sound sound) const {
    const auto i = static_cast<std::size_t>(sound);
    return i < kSoundCount ? &effects_[i] : nullptr;
}

void QtSoundSink::CloseOutput() {
    if (output_ != nullptr) {
        output_->disconnect(this);
        output_->stop();
        output_.reset();
    }
}

void QtSoundSink::Play(Sound sound) {
    const EffectSound* next = effect(sound);
    if (next == nullptr || next->samples.isEmpty()) {
        return;  // no such effect: nothing plays, nothing is said
    }
    ++started_;
    // The effect playing stops here, also the same one: it starts again.
    source_.Start(&next->samples);
    if (output_ != nullptr && outputFormat_ == next->format &&
        output_->state() == QAudio::ActiveState) {
        return;  // the open output reads on from the new effect
    }
    CloseOutput();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;  // no audio output: the game is silent
    }
    output_ = std::make_unique<QAudioSink>(device, next->format);
    outputFormat_ = next->format;
    connect(output_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // The effect has run out (or the output failed): close the output, so
        // that nothing runs while the game is quiet.
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (output_ != nullptr && output_->state() != QAudio::ActiveState) {
                        CloseOutput();  // unless a new effect has started it again
                    }
                },
                Qt::QueuedConnection);
        }
    });
    // A short buffer: a new effect cuts the old one within a tenth of a second.
    output_->setBufferSize(next->format.bytesForDuration(kBufferMicroseconds));
    output_->start(&source_);
}

}  // namespace nuboteru
