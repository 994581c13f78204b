/*
 * Plays clips and music through SDL_mixer for any number of sources, which share one global mixer.
 * A source has a number, and the mixer notes for each channel which source used it last, so that
 * volume changes and stops reach the right channels. Music has a single slot that a newly started
 * piece takes over. When the device cannot be opened, sources still keep their settings and tell
 * the listener about clips, but make no sound.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/Paths.h"
#include "util/Log.h"

namespace {

constexpr int kChannels = 24;
// A crowd of enemies hit at once would otherwise fill every channel with one clip, at a deafening sum.
constexpr int kMaxCopiesOfAClip = 4;

struct Mixer {
    bool open = false;
    std::map<std::string, Mix_Chunk*> clips;
    Mix_Music* music = nullptr;
    // The id of the source that last played on the channel, kept after its clip ends. Ids start at
    // 1, so 0 means nobody.
    std::array<int, kChannels> owners{};
    int lastSourceId = 0;
    std::function<void(const std::string&)> listener;
} mixer;

std::string fileOf(const std::string& clip) {
    return Paths::assetsDir() + "/audio/" + clip + ".ogg";
}

void stopMusic() {
    Mix_HaltMusic();
    if (mixer.music) Mix_FreeMusic(mixer.music);
    mixer.music = nullptr;
}

Mix_Chunk* chunkOf(const std::string& clip) {
    const auto [entry, isNew] = mixer.clips.try_emplace(clip);
    // A failed load stays in the map as null, so the file is not tried again until close empties
    // the map.
    if (isNew) entry->second = Mix_LoadWAV(fileOf(clip).c_str());
    return entry->second;
}

// -1 when every channel is busy or the clip is playing often enough.
int freeChannelFor(const Mix_Chunk* chunk) {
    int free = -1;
    int copies = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Tested first because Mix_GetChunk can still return the last clip of a channel that has
        // finished.
        if (!Mix_Playing(channel)) {
            free = channel;
        } else if (Mix_GetChunk(channel) == chunk) {
            ++copies;
        }
    }
    return copies < kMaxCopiesOfAClip ? free : -1;
}

}  // namespace

void Audio::open() {
    mixer.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!mixer.open) return Log::warning(std::string("no sound: ") + SDL_GetError());
    Mix_AllocateChannels(kChannels);
}

void Audio::close() {
    if (!mixer.open) return;
    stopMusic();
    // Channels are halted before the chunks they play from are freed, and both happen before the
    // device closes.
    Mix_HaltChannel(-1);
    for (const auto& [name, chunk] : mixer.clips) Mix_FreeChunk(chunk);
    mixer.clips.clear();
    Mix_CloseAudio();
    mixer.open = false;
}

void Audio::setListener(std::function<void(const std::string&)> listener) {
    mixer.listener = std::move(listener);
}

AudioSource::AudioSource(Kind kind) : _kind(kind), _id(++mixer.lastSourceId) {}

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setVolume(float volume) {
    // Limits the volume to 0 to 1. NaN fails the comparison and becomes 0.
    volume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (std::exchange(_volume, volume) != volume) applyVolume();
}

void AudioSource::setMuted(bool muted) {
    if (std::exchange(_muted, muted) != muted) applyVolume();
}

void AudioSource::applyVolume() const {
    if (!mixer.open) return;
    // Rounds to the nearest level: 0.7 of 128 is 89.6 and becomes 90.
    const int level = _muted ? 0 : static_cast<int>(_volume * MIX_MAX_VOLUME + 0.5f);
    if (_kind == Kind::Music) Mix_VolumeMusic(level);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (mixer.owners[channel] == _id) Mix_Volume(channel, level);
    }
}

void AudioSource::loop(const std::string& clip) {
    // Must precede the assignment, since stop clears _looping.
    stop();
    _looping = clip;
    start(clip, true);
}

void AudioSource::start(const std::string& clip, bool loops) {
    if (clip.empty()) return;
    if (mixer.listener) mixer.listener(clip);
    if (!mixer.open) return;
    if (_kind == Kind::Music) {
        stopMusic();
        applyVolume();
        mixer.music = Mix_LoadMUS(fileOf(clip).c_str());
        // Mix_PlayMusic takes the number of plays, while Mix_PlayChannel below takes the number of
        // repeats, so once is 1 here and 0 there.
        if (mixer.music) Mix_PlayMusic(mixer.music, loops ? -1 : 1);
        return;
    }
    Mix_Chunk* chunk = chunkOf(clip);
    const int channel = chunk ? freeChannelFor(chunk) : -1;
    if (channel < 0) return;
    // Set before applyVolume, which finds channels by owner. Otherwise the clip would start at the
    // level of the channel's previous user.
    mixer.owners[channel] = _id;
    applyVolume();
    Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
}

void AudioSource::stop() {
    const bool wasLooping = !_looping.empty();
    _looping.clear();
    if (!mixer.open) return;
    // A music source without a looping clip leaves the shared music slot alone.
    if (_kind == Kind::Music && wasLooping) stopMusic();
    for (int channel = 0; channel < kChannels; ++channel) {
        if (mixer.owners[channel] == _id) Mix_HaltChannel(channel);
    }
}
