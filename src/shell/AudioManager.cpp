/*
 * Connects the two sound players to the saved audio settings and offers screens two free functions
 * for playing by name or clip. Volume writes to both the player and the save, because
 * applySettings copies the save back in each update and would undo a change made to the player
 * alone.
 */
#include "shell/AudioManager.h"

#include "engine/Button.h"
#include "ui/Game.h"

REGISTER_COMPONENT(AudioManager);
REGISTER_COMPONENT(AudioEffectManager);

void AudioManager::Volume(float volume) {
    audiosource.setVolume(volume);
    game().roleAudioSave.volumeBGM = volume;
}

void AudioManager::applySettings() {
    audiosource.setVolume(game().roleAudioSave.volumeBGM);
    audiosource.setMuted(game().roleAudioSave.muteBGM);
}

// A tap on a button that cannot be used is answered with a sound, wherever the button is.
void AudioEffectManager::onCreate() {
    instance = this;
    // Captures nothing and goes through the free function, which checks instance, so the hook does
    // not depend on this component staying alive. The leading colons make plain that the member of
    // the same name is not meant.
    Button::onRefused = [] { ::playEffect("Disable"); };
}

void AudioEffectManager::playEffect(const std::string& name) {
    if (const std::string* clip = tables().configSoundEffect.SoundEffect(name)) playClip(*clip);
}

void AudioEffectManager::Volume(float volume) {
    audiosource.setVolume(volume);
    game().roleAudioSave.volumeEffect = volume;
}

void AudioEffectManager::applySettings() {
    audiosource.setVolume(game().roleAudioSave.volumeEffect);
    audiosource.setMuted(game().roleAudioSave.muteEffect);
}

void playEffect(const std::string& name) {
    if (AudioEffectManager::instance) AudioEffectManager::instance->playEffect(name);
}

void playBGM(const std::string& clip) {
    if (AudioManager::instance) AudioManager::instance->playBGM(clip);
}
