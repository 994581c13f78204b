// Sound by clip name: a path below the baked audio folder, without its ending. Without a sound device everything here
// works and nothing is heard.
#pragma once

#include <functional>
#include <string>

namespace Audio {

void open();
void close();
// Hears the name of every clip that starts, with or without a device.
void setListener(std::function<void(const std::string& clip)> listener);

}  // namespace Audio

// Something that plays clips at its own volume. Its sound ends with it.
class AudioSource {
public:
    // The music source streams its clip from the file; there is one such stream for the whole game.
    enum class Kind { Effects, Music };

    explicit AudioSource(Kind kind = Kind::Effects);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    float volume() const { return _volume; }
    void setVolume(float volume);
    bool isMuted() const { return _muted; }
    void setMuted(bool muted);

    // Plays over whatever is playing. A clip that is missing plays nothing.
    void playOnce(const std::string& clip) { start(clip, false); }
    // Replaces whatever this source plays, from the clip's beginning.
    void loop(const std::string& clip);
    void stop();
    // The clip that is looping; empty when none is.
    const std::string& looping() const { return _looping; }

private:
    void start(const std::string& clip, bool loops);
    void applyVolume() const;

    Kind _kind;
    int _id;
    float _volume = 1;
    bool _muted = false;
    std::string _looping;
};
