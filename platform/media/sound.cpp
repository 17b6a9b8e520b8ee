#include "platform/media/sound_library.h"

#include "platform/media/mci.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace media::detail {

namespace {

// WAV files: QSoundEffect decodes off the GUI thread; a PLAY sent while it loads starts the
// sound once it is ready.
class WaveSound : public Sound {
public:
    explicit WaveSound(const QString& file)
    {
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this] {
            if (pending_ && effect_.status() == QSoundEffect::Ready) {
                pending_ = false;
                effect_.play();
            }
        });
        effect_.setSource(QUrl::fromLocalFile(file));
    }
    void Play(bool fromStart) override
    {
        if (effect_.status() != QSoundEffect::Ready) {
            pending_ = true;
            return;
        }
        if (fromStart)
            effect_.stop();
        if (!effect_.isPlaying())
            effect_.play();
    }
    void Stop() override
    {
        pending_ = false;
        effect_.stop();
    }

private:
    QSoundEffect effect_;
    bool pending_ = false;
};

// Everything else goes through the media player; STOP keeps the position, as MCI's does.
class StreamSound : public Sound {
public:
    explicit StreamSound(const QString& file)
    {
        player_.setAudioOutput(&output_);
        player_.setSource(QUrl::fromLocalFile(file));
    }
    void Play(bool fromStart) override
    {
        if (fromStart)
            player_.setPosition(0);
        player_.play();
    }
    void Stop() override { player_.pause(); }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

}  // namespace

Sound* NewSound(const QString& file, DeviceType type, vb::Long& error)
{
    error = MCIERR_HARDWARE;
    if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    error = 0;
    if (type == DeviceType::WaveAudio)
        return new WaveSound(file);
    return new StreamSound(file);
}

}  // namespace media::detail

extern "C" __attribute__((visibility("default"))) media::detail::Sound*
atlas_new_sound(const QString& file, media::detail::DeviceType type, vb::Long& error)
{
    return media::detail::NewSound(file, type, error);
}
