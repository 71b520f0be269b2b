#pragma once

#include <string>

// One piece of music at a time, and effects beside it. Without a sound card everything here works and is silent; a
// file that can't be loaded is logged and not played. The device is opened and sounds are decoded on a thread of
// their own, so the calls return at once. Every start is logged, as "audio: music FILE" or "audio: effect FILE".
namespace engine::audio {

void preloadMusic(const std::string& file);
void playMusic(const std::string& file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
void setMusicVolume(float volume);  // 0 to 1

using EffectId = unsigned;  // never 0 for an effect that plays

void preloadEffect(const std::string& file);

// Asking for the same effect again within a frame starts no second copy.
EffectId playEffect(const std::string& file, bool loop = false);
void stopEffect(EffectId effect);
void stopAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);

// Releases the device and all that was loaded; the next call opens it again.
void shutDown();

}  // namespace engine::audio
