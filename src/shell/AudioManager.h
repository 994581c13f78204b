// The home scene's two sound players, for music and for effects. Their volumes and mutes are part of the saved game,
// and they follow it, since an import or a new game replaces it.
#pragma once

#include "engine/Audio.h"
#include "engine/Component.h"

class AudioManager : public Component {
public:
    using Component::Component;
    static inline Handle<AudioManager> instance;

    AudioSource audiosource{AudioSource::Kind::Music};

    // Starts the clip from its beginning, also when it is playing.
    void playBGM(const std::string& clip) { audiosource.loop(clip); }
    void Volume(float volume);

private:
    void onCreate() override { instance = this; }
    void onStart() override { applySettings(); }
    void onUpdate(float) override { applySettings(); }
    void applySettings();
};

class AudioEffectManager : public Component {
public:
    using Component::Component;
    static inline Handle<AudioEffectManager> instance;

    AudioSource audiosource;

    // By its name in the effect table; a name that is not there is silent.
    void playEffect(const std::string& name);
    void playClip(const std::string& clip) { audiosource.playOnce(clip); }
    void Volume(float volume);

private:
    void onCreate() override;
    void onStart() override { applySettings(); }
    void onUpdate(float) override { applySettings(); }
    void applySettings();
};

// For screens; both are silent while the scene is being torn down.
void playEffect(const std::string& name);
void playBGM(const std::string& clip);
